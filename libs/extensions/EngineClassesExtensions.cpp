/*
 * Wraps engine calls on behaviours, objects and transforms with the checks and follow-up steps
 * they need: delayed actions, destruction, duplication beside the source, transform reset and
 * layer changes down a hierarchy. An empty action or a null object pointer makes the call do
 * nothing. The recursive setters treat the object itself first, then its children in index order,
 * handing the same values down.
 */
#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/Delayed.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace Tovik::Extensions {

engine::RoutineHandle EngineClassesExtensions::Delayed(engine::Behaviour& target,
                                                       std::function<void()> action, float delay) {
    // An empty std::function throws when invoked, so it is stopped before scheduling and the
    // caller gets a default handle.
    if (!action) {
        return {};
    }
    return engine::Delayed(target, std::move(action), delay);
}

engine::RoutineHandle EngineClassesExtensions::DelayedFrames(engine::Behaviour& target,
                                                             std::function<void()> action,
                                                             int frames) {
    if (!action) {
        return {};
    }
    return engine::DelayedFrames(target, std::move(action), frames);
}

void EngineClassesExtensions::SafeDestroy(engine::Object* object) {
    if (object != nullptr) {
        engine::Destroy(object);
    }
}

engine::Ref<engine::GameObject> EngineClassesExtensions::Duplicate(
    const engine::GameObject& source) {
    engine::Transform* parent = source.transform().parent();
    engine::Scene* scene = source.scene();
    if (parent == nullptr && scene == nullptr) {
        // A template has no siblings to sit beside; its copy goes where any copy goes.
        return engine::Instantiate(source);
    }
    // A root copy stays in the source's scene, the only place where "beside it" means anything.
    const engine::Ref<engine::GameObject> copy = parent != nullptr
                                                     ? engine::Instantiate(source, parent)
                                                     : engine::Instantiate(source, *scene);
    // A source at sibling index 2 has its copy moved to 3, directly after it.
    copy->transform().SetSiblingIndex(source.transform().GetSiblingIndex() + 1);
    return copy;
}

void EngineClassesExtensions::Reset(engine::Transform& transform, float z) {
    // All three values are local, so the object still follows its parent's position, scale and
    // rotation.
    transform.SetLocalPosition({0.0f, 0.0f, z});
    transform.SetLocalScale(engine::Vector3::one());
    transform.SetLocalRotation(engine::Quaternion::identity());
}

void EngineClassesExtensions::SetLayerRecursively(engine::GameObject* gameObject, int layer) {
    if (gameObject == nullptr) {
        return;
    }
    gameObject->SetLayer(layer);
    const engine::Transform& transform = gameObject->transform();
    // Children are visited whatever their own components or state, and the recursion goes as deep
    // as the hierarchy.
    for (int i = 0; i < transform.childCount(); ++i) {
        SetLayerRecursively(&transform.GetChild(i)->gameObject(), layer);
    }
}

void EngineClassesExtensions::SetSortingLayerRecursively(engine::GameObject* gameObject,
                                                         int sortingLayerId,
                                                         std::optional<int> sortingOrder) {
    if (gameObject == nullptr) {
        return;
    }
    // Renderer and canvas are looked up independently, so an object with both has both changed,
    // and one with neither still passes the values on to its children.
    if (auto* renderer = gameObject->GetComponent<engine::Renderer>()) {
        renderer->SetSortingLayerID(sortingLayerId);
        // The test is on the optional, not its value: an order of 0 is applied, while no order
        // leaves the present one untouched.
        if (sortingOrder) {
            renderer->SetSortingOrder(*sortingOrder);
        }
    }
    if (auto* canvas = gameObject->GetComponent<engine::Canvas>()) {
        canvas->SetSortingLayerID(sortingLayerId);
        if (sortingOrder) {
            canvas->SetSortingOrder(*sortingOrder);
        }
    }
    const engine::Transform& transform = gameObject->transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        SetSortingLayerRecursively(&transform.GetChild(i)->gameObject(), sortingLayerId,
                                   sortingOrder);
    }
}

}  // namespace Tovik::Extensions
