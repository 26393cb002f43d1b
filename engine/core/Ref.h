#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/UsageError.h"

namespace engine {

namespace detail {
// While a clone is being made, every Ref copied (by copy construction or assignment) is noted so
// that the clone can point the ones that aim inside the source tree at the copies. So code run by
// a component's copy constructor keeps Refs only in the new component itself; registries that a
// constructor fills hold plain instance ids.
void NoteCopiedRef(InstanceId* slot);
void ForgetCopiedRef(InstanceId* slot);
// Read on every Ref copy, so kept as a plain flag.
extern bool g_cloning;
inline bool IsCloning() {
    return g_cloning;
}
}  // namespace detail

/// Weak, checked handle: reads as null once its object is destroyed, never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object != nullptr ? object->instanceId() : 0) {}
    Ref(T& object) : id_(object.instanceId()) {}

    template <class U>
        requires std::is_base_of_v<T, U> && (!std::is_same_v<T, U>)
    Ref(const Ref<U>& other) : id_(other.instanceId()) {
        NoteIfCloning();
    }

    Ref(const Ref& other) : id_(other.id_) { NoteIfCloning(); }
    Ref& operator=(const Ref& other) {
        id_ = other.id_;
        NoteIfCloning();
        return *this;
    }
    ~Ref() {
        if (detail::IsCloning()) {
            detail::ForgetCopiedRef(&id_);
        }
    }

    T* get() const { return static_cast<T*>(detail::LookupLive(id_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* object = get();
        if (object == nullptr) {
            throw UsageError("Ref: the object is missing or destroyed");
        }
        return object;
    }
    T& operator*() const { return *operator->(); }

    // The typed object when it is a U, else an empty Ref.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    InstanceId instanceId() const { return id_; }
    void Reset() { id_ = 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    // Comparing with nullptr asks "missing or destroyed?".
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    void NoteIfCloning() {
        if (detail::IsCloning()) {
            detail::NoteCopiedRef(&id_);
        }
    }

    InstanceId id_ = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<engine::InstanceId>{}(ref.instanceId());
    }
};
