#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Component;

namespace detail {
using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);
class ComponentKind;
}  // namespace detail

/// Something attached to a game object; owned by it and destroyed with it.
class Component : public Object {
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const {
        if (owner_ == nullptr) {
            NotAttached();
        }
        return *owner_;
    }
    Transform& transform() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Resets run-time state that must not travel into a clone (caches and the like).
    virtual void OnCloned() {}

    int executionOrder() const { return executionOrder_; }
    std::uint64_t creationIndex() const { return creationIndex_; }

private:
    friend class GameObject;
    friend struct ComponentAccess;

    [[noreturn]] static void NotAttached();

    GameObject* owner_ = nullptr;  // the owner outlives its components
    detail::ComponentCloner cloner_ = nullptr;
    const detail::ComponentKind* kind_ = nullptr;  // set on attaching; shared by the exact type
    int executionOrder_ = 0;
    std::uint64_t creationIndex_ = 0;
};

}  // namespace engine
