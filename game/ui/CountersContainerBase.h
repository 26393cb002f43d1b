#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <vector>

class Item;
class TargetBox;
class TargetCounterBase;

/// A container template of the HUD: builds one or more counters per target box under its root
/// and shows and hides them one after another.
class CountersContainerBase : public engine::Behaviour {
public:
    // Each counter starts its show or hide this long after the one before.
    static constexpr float StaggerStep = 0.1f;
    // Seconds of game time from the last hide until the container goes away.
    static constexpr float DestroyAfterHide = 0.4f;

    // `Init(box, i)` for each box in order.
    void Init(const std::vector<engine::Ref<TargetBox>>& boxes);
    void Deinit();
    void Show(float delay, bool reinit) { InternalShow(delay, reinit); }
    // The counters hide from `delay` on; 0.4 s after the last one started, the counters are
    // deinitialised, the container destroyed and `callback` run.
    void Hide(float delay, bool reinit, std::function<void()> callback);

    TargetCounterBase* CreateCounter(TargetBox& box, int order);
    TargetCounterBase* CreateCounter(TargetBox& box, ::Item* item, int count, int order);

    const std::vector<engine::Ref<TargetCounterBase>>& CountersContainers() const {
        return countersContainers_;
    }

    // Authored
    void SetTargetCounterTemplate(TargetCounterBase* value);
    void SetContainerCountersRoot(engine::RectTransform* value) { _containerCountersRoot = value; }

    // Overridable operations, in slot order.
    virtual void Init(TargetBox& box, int order) = 0;
    virtual void InternalShow(float delay, bool reinit);
    // Moves `delay` past the last hide it started.
    virtual void InternalHide(float& delay, bool reinit);

protected:
    void AddCounter(TargetCounterBase* counter);
    // A container that listens to its boxes itself stops here.
    virtual void OnDeinit() {}

private:
    TargetCounterBase* NewCounter();

    engine::Ref<TargetCounterBase> _targetCounterTemplate;
    engine::Ref<engine::RectTransform> _containerCountersRoot;
    std::vector<engine::Ref<TargetCounterBase>> countersContainers_;
};
