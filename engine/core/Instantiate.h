#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Scene;
class Transform;

// Clones a template or a live object with its hierarchy. References inside the copied tree are
// pointed at the copies; those outside it stay. An active copy wakes before the call returns.
Ref<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr);
Ref<GameObject> Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
Ref<GameObject> Instantiate(const GameObject& original, Scene& scene);

namespace detail {
Component* MatchingComponent(const Component& original, GameObject& copy);
}

// The component of `copy`, a clone of original's object, that stands where `original` stands
// in its object; null when `copy` has nothing of that type there.
template <class T>
requires std::is_base_of_v<Component, T> T* MatchingComponent(const T& original, GameObject& copy) {
    return dynamic_cast<T*>(detail::MatchingComponent(original, copy));
}

// Clones the component's object and returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original,
                                                        Transform* parent = nullptr) {
    const Ref<GameObject> copy = Instantiate(original.gameObject(), parent);
    return copy ? static_cast<T*>(detail::MatchingComponent(original, *copy.get())) : nullptr;
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Vector3 position,
                                                        Quaternion rotation,
                                                        Transform* parent = nullptr) {
    const Ref<GameObject> copy = Instantiate(original.gameObject(), position, rotation, parent);
    return copy ? static_cast<T*>(detail::MatchingComponent(original, *copy.get())) : nullptr;
}

}  // namespace engine
