/*
 * Folds the enabled groups found from an object up to its topmost ancestor into one state.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) {
    alpha_ = Mathf::Clamp01(value);
}

CanvasGroupState CanvasGroup::Combined(const GameObject& go) {
    CanvasGroupState state;
    for (const Transform* t = &go.transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            state.alpha *= group->alpha_;
            state.interactable = state.interactable && group->interactable_;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
            stop = stop || group->ignoreParentGroups_;
        }
        // The stop waits until the whole object is done, so groups beside the ignoring one still
        // count: two alphas of 0.5 there give 0.25, whatever the parents hold.
        if (stop) {
            break;
        }
    }
    return state;
}

}  // namespace engine
