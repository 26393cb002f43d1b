#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>
#include <type_traits>
#include <variant>

namespace engine {

/// What the game calls a group of tweens by: an object, a text ("B_BOX") or a number. Two ids
/// match when they hold the same kind and the same value; an empty id matches nothing.
class TweenId {
public:
    TweenId() = default;
    TweenId(int number) : value_(number) {}
    TweenId(std::string text) : value_(std::move(text)) {}
    TweenId(const char* text) : value_(std::string(text)) {}
    // Kept by instance id, so the id still names its object after the object is destroyed.
    template <class T>
    requires std::is_base_of_v<Object, T> TweenId(const Ref<T>& object)
        : value_(ObjectValue(object.instanceId())) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsObject() const { return std::holds_alternative<ObjectKey>(value_); }
    // 0 unless the id is an object.
    InstanceId objectId() const;
    // The object while it lives, else an empty Ref.
    Ref<Object> object() const;

    // Empty ids never match, so asking for "no id" cannot catch every untagged tween.
    bool Matches(const TweenId& other) const { return !empty() && *this == other; }

    friend bool operator==(const TweenId& a, const TweenId& b) = default;

private:
    struct ObjectKey {
        InstanceId id = 0;
        friend bool operator==(ObjectKey a, ObjectKey b) = default;
    };

    using Value = std::variant<std::monostate, int, std::string, ObjectKey>;

    // Built in the initialiser: assigning after default construction trips GCC's
    // maybe-uninitialized analysis of the string alternative at -O2.
    static Value ObjectValue(InstanceId id) {
        if (id == 0) {
            return Value{};
        }
        return Value{ObjectKey{id}};
    }

    Value value_;
};

}  // namespace engine
