/*
 * Looks up the canvas and rect transform that serve an object and passes on the news of a changed
 * rect. The lookups only read, EnsureRectTransform may swap the object's transform, and
 * NotifyDimensionsChanged runs hooks that can change the object while it works.
 */
#include "engine/ui/detail/UiTree.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/detail/Lifecycle.h"

namespace engine::detail {

Canvas* NearestCanvas(const GameObject& go) {
    for (const Transform* t = &go.transform(); t != nullptr; t = t->parent()) {
        // A disabled canvas does not end the search: a second one on the same object, or one
        // further up, can still answer.
        for (Canvas* canvas : t->gameObject().GetComponents<Canvas>()) {
            if (canvas->enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

RectTransform* RectOf(const GameObject& go) {
    return dynamic_cast<RectTransform*>(&go.transform());
}

RectTransform& EnsureRectTransform(GameObject& go) {
    RectTransform* rect = RectOf(go);
    if (rect == nullptr) {
        rect = &go.AddComponent<RectTransform>();
    }
    // A clone placed under its parent wakes here: its local positions catch up at once.
    rect->ForceUpdateRectTransforms();
    return *rect;
}

void NotifyDimensionsChanged(RectTransform& rect) {
    GameObject& go = rect.gameObject();
    for (Graphic* graphic : go.GetComponents<Graphic>()) {
        graphic->SetVerticesDirty();
    }
    // The list is taken before the first hook runs, and as Refs, because a hook may add or destroy
    // components on this object.
    std::vector<Ref<Behaviour>> listeners;
    for (Behaviour* behaviour : go.GetComponents<Behaviour>()) {
        listeners.emplace_back(behaviour);
    }
    for (const Ref<Behaviour>& ref : listeners) {
        Behaviour* live = ref.get();
        // Tested just before the call, since an earlier hook may have destroyed or disabled this
        // listener.
        if (live != nullptr && live->isActiveAndEnabled() && IsInWorld(live->gameObject())) {
            InvokeHook(*live, "OnRectTransformDimensionsChange",
                       [live] { live->OnRectTransformDimensionsChange(); });
        }
    }
}

}  // namespace engine::detail
