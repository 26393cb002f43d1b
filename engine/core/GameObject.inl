#pragma once

// Template members of GameObject and Component; included at the end of GameObject.h.

#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    ComponentTypes::Note<T>();
    if constexpr (std::is_base_of_v<Transform, T>) {
        static_assert(!std::is_same_v<T, Transform>, "an object has exactly one Transform");
        auto replacement = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *replacement;
        ReplaceTransform(std::move(replacement));
        components_.front()->cloner_ = &detail::CloneComponentAs<T>;
        components_.front()->kind_ = &detail::KindOf<T>();
        return result;
    } else {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(Attach(std::move(component), &detail::CloneComponentAs<T>,
                                      ExecutionOrder<T>::value, detail::KindOf<T>()));
    }
}

template <class T>
T* GameObject::As(Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
        return &component;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return component.kind_->Is<T>(component) ? static_cast<T*>(&component) : nullptr;
    } else {
        // An interface: the kind says whether the sideways cast can succeed at all.
        return component.kind_->Is<T>(component) ? dynamic_cast<T*>(&component) : nullptr;
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (T* typed = As<T>(*component)) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (T* typed = As<T>(*component)) {
            result.push_back(typed);
        }
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go.activeInHierarchy()) {
            continue;
        }
        if (T* found = go.GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (IsDestroyed() || (!includeInactive && !activeInHierarchy())) {
        return nullptr;
    }
    if (T* found = GetComponent<T>()) {
        return found;
    }
    for (int i = 0; i < transform_->childCount(); ++i) {
        if (T* found = transform_->GetChild(i)->gameObject().GetComponentInChildren<T>(
                includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (IsDestroyed() || (!includeInactive && !activeInHierarchy())) {
        return result;
    }
    for (T* found : GetComponents<T>()) {
        result.push_back(found);
    }
    for (int i = 0; i < transform_->childCount(); ++i) {
        for (T* found :
             transform_->GetChild(i)->gameObject().GetComponentsInChildren<T>(includeInactive)) {
            result.push_back(found);
        }
    }
    return result;
}

template <class T>
T& GameObject::GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) {
        return *existing;
    }
    return AddComponent<T>();
}

template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject().GetComponentInParent<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject().GetComponents<T>();
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject().GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
