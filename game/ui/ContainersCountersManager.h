#pragma once

#include "game/shared/UIContainerType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class CountersContainerBase;
class TargetBox;

/// Which container template serves a level's container type.
struct CountersContainerLink {
    UIContainerType containerType = UIContainerType::None;
    engine::Ref<CountersContainerBase> countersContainerTemplate;
};

/// The HUD's host of the level target counters: makes the container linked to the level's type,
/// shows it, and hides and destroys it at the end of a part or stage.
class ContainersCountersManager : public engine::Behaviour {
public:
    // A type without a link logs one line and builds nothing.
    void Init(UIContainerType type, const std::vector<engine::Ref<TargetBox>>& boxes);
    void Show(float delay, bool reinit);
    // `callback` at once when no container is active, else once the container is gone; a
    // container already hiding is not hidden again, the callback joins the first one's.
    void Hide(float delay, bool reinit, std::function<void()> callback);
    // Deinitialises the active container's counters; nothing is destroyed.
    void Deinit();

    engine::RectTransform* RectTransform() const;
    CountersContainerBase* ActiveCountersContainer() const;

    // Authored
    void SetContainerLinks(std::vector<CountersContainerLink> value);

private:
    const CountersContainerBase* TemplateFor(UIContainerType type);

    std::vector<CountersContainerLink> _containerLinks;
    engine::Ref<CountersContainerBase> _activeCountersContainer;
    std::optional<std::unordered_map<UIContainerType, engine::Ref<CountersContainerBase>>>
        _containersByType;
    // The containers on their way out and who waits for each; a container built while an
    // older one still hides must not be cleared or called back by the older one's removal.
    std::unordered_map<engine::InstanceId, std::vector<std::function<void()>>> hiding_;
};
