#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

/// What the enabled canvas groups at and above an object add up to.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Fades, disables or hides from touches a whole subtree. Groups chain up the hierarchy until one
/// that ignores its parents: alphas multiply, `interactable` and `blocksRaycasts` combine with
/// AND. A disabled group counts for nothing.
class CanvasGroup : public Behaviour {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

    float alpha() const { return alpha_; }
    void SetAlpha(float value);  // clamped to 0..1
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The chain seen from `go`: its own groups first, then its ancestors'.
    static CanvasGroupState Combined(const GameObject& go);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
