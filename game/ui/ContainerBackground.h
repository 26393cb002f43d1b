#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

/// The backdrop behind a container's counters; it bounces in before them and out after them.
class ContainerBackground : public engine::Behaviour {
public:
    static constexpr float ShowDuration = 0.5f;
    static constexpr float HideDuration = 0.4f;

    virtual void Show(float delay);
    // Seconds of game time; `callback` once the backdrop is gone.
    virtual void Hide(float delay, std::function<void()> callback);

    void HideImmediate();
    void MarkForDestroy() { _destroyAfterHide = true; }

    // Authored
    void SetGroup(engine::CanvasGroup* value) { _group = value; }
    engine::CanvasGroup* Group() const { return _group.get(); }
    bool DestroyAfterHide() const { return _destroyAfterHide; }

    void OnDestroy() override;

private:
    void KillGroupTweens() const;

    engine::Ref<engine::CanvasGroup> _group;
    bool _destroyAfterHide = false;
};
