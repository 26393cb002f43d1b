/*
 * Searches the live object trees of the loaded scenes for components of type T. FindFirst and
 * FindAll each pass a visitor to the same walk; the visitor's result says whether to go on, and a
 * false travels up through every level of recursion to end the search. Results are plain pointers
 * that own nothing.
 */
#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace detail {
// Scenes in load order, then the surviving-objects scene.
std::vector<Scene*> ScenesInFindOrder();

// Visits an object's own components before its children, in child order. A destroyed object, or an
// inactive one unless asked for, cuts off its whole subtree but returns true, so its siblings are
// still searched.
template <class T, class Visit>
bool VisitTree(GameObject& go, bool includeInactive, Visit&& visit) {
    if (go.IsDestroyed() || (!includeInactive && !go.activeInHierarchy())) {
        return true;
    }
    for (T* component : go.GetComponents<T>()) {
        // When T derives from Behaviour the enabled check needs no cast. For a wider T each
        // component is tested at run time, and one that is not a Behaviour has no enabled state to
        // fail on.
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            if (!includeInactive && !component->enabled()) {
                continue;
            }
        } else if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
            if (!includeInactive && !behaviour->enabled()) {
                continue;
            }
        }
        if (!visit(component)) {
            return false;
        }
    }
    Transform& transform = go.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        if (!VisitTree<T>(transform.GetChild(i)->gameObject(), includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

template <class T, class Visit>
void VisitLoaded(bool includeInactive, Visit&& visit) {
    for (Scene* scene : ScenesInFindOrder()) {
        for (GameObject* root : scene->RootObjects()) {
            if (!VisitTree<T>(*root, includeInactive, visit)) {
                return;
            }
        }
    }
}
}  // namespace detail

// The first T over the loaded scenes: scenes in load order, roots in order, depth first.
template <class T>
T* FindFirst(bool includeInactive = false) {
    T* found = nullptr;
    // Returning false after the first hit stops the walk across all remaining scenes.
    detail::VisitLoaded<T>(includeInactive, [&](T* component) {
        found = component;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    detail::VisitLoaded<T>(includeInactive, [&](T* component) {
        found.push_back(component);
        return true;
    });
    return found;
}

}  // namespace engine
