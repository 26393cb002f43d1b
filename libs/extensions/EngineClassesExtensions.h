#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace Tovik::Extensions {

/// Delayed actions, required components, copies and recursive settings on scene objects.
class EngineClassesExtensions {
public:
    // Delayed actions. Both run on a routine of `target` and die with it, so a destroyed or
    // deactivated target never runs its action.

    // After `delay` seconds of scaled time. No action: nothing, and an empty handle. A delay of
    // zero or less runs the action inside the call and returns an empty handle.
    static engine::RoutineHandle Delayed(engine::Behaviour& target, std::function<void()> action,
                                         float delay);
    // On the frames-th frame after the call (1 = the next one). Zero or less: inside the call.
    static engine::RoutineHandle DelayedFrames(engine::Behaviour& target,
                                               std::function<void()> action, int frames);

    // Components

    // The object's T, added when it has none.
    template <class T>
    static T& GetRequiredComponent(engine::GameObject& gameObject) {
        return gameObject.GetOrAddComponent<T>();
    }

    // The first active and enabled T whose object belongs to `scene`, else the first of any
    // state there; nullptr for a scene that is not loaded or has none.
    template <class T>
    static T* GetRootComponent(const engine::Scene& scene) {
        if (!scene.isLoaded()) {
            return nullptr;
        }
        for (const bool includeInactive : {false, true}) {
            for (T* component : engine::FindAll<T>(includeInactive)) {
                if (component->gameObject().scene() == &scene) {
                    return component;
                }
            }
        }
        return nullptr;
    }

    // Objects

    // The engine's deferred destroy; nullptr does nothing.
    static void SafeDestroy(engine::Object* object);

    // A copy under `parent` of the template at `path` (T = GameObject), or of the template's T.
    // nullptr when there is no such template or it has no T.
    template <class T>
    requires std::is_same_v<T, engine::GameObject> || std::is_base_of_v<engine::Component, T>
    static T* Instantiate(const std::string& path, engine::Transform* parent = nullptr) {
        engine::GameObject* original = engine::Resources::Load<engine::GameObject>(path);
        if (original == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return engine::Instantiate(*original, parent).get();
        } else {
            const T* component = original->GetComponent<T>();
            return component != nullptr ? engine::Instantiate(*component, parent) : nullptr;
        }
    }

    // A copy beside the source: same parent (or the same scene for a root), next sibling.
    static engine::Ref<engine::GameObject> Duplicate(const engine::GameObject& source);
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* Duplicate(const T& source) {
        const engine::Ref<engine::GameObject> copy = Duplicate(source.gameObject());
        return copy ? engine::MatchingComponent(source, *copy.get()) : nullptr;
    }

    // Local position (0, 0, z), unit scale, no rotation, in that order.
    static void Reset(engine::Transform& transform, float z = 0.0f);

    // The object, then each child's whole subtree in child order. nullptr does nothing.
    static void SetLayerRecursively(engine::GameObject* gameObject, int layer);
    // The renderer's and the canvas's sorting layer (and order, when given) on the object and
    // every descendant, depth first. nullptr does nothing.
    static void SetSortingLayerRecursively(engine::GameObject* gameObject, int sortingLayerId,
                                           std::optional<int> sortingOrder = std::nullopt);

    // A template lives in no scene; every object of a loaded scene is not one.
    static bool IsTemplate(const engine::GameObject& gameObject) { return gameObject.IsTemplate(); }
};

}  // namespace Tovik::Extensions
