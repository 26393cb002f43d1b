#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/AuthoredFields.h"
#include "engine/core/TypeName.h"

namespace engine {

class Component;
class GameObject;

/// Every component type attached so far, noted by AddComponent, with what its authored-field
/// table allows without knowing the type. Types are code: the list outlives engine restarts.
namespace ComponentTypes {

struct Entry {
    std::string name;
    // False for a type that Instantiate refuses to copy.
    bool cloneable = false;
    // Adds a default-made one to the object; empty for a type made only with arguments.
    std::function<Component*(GameObject&)> make;
    // Empty for a type without a table of its own.
    std::function<std::vector<std::string>(const Component&)> describeAuthored;
    std::function<void(Component&)> varyAuthored;
};

namespace detail {
bool IsNoted(std::type_index type);
void Note(std::type_index type, Entry entry);
std::string TypeText(std::type_index type);
}  // namespace detail

// Noted in attach order, each type once.
std::vector<Entry> All();

template <class T, class Object>
Component* AddTo(Object& object) {
    return &object.template AddComponent<T>();
}

template <class T>
void Note() {
    const std::type_index type(typeid(T));
    if (detail::IsNoted(type)) {
        return;
    }
    Entry entry;
    entry.cloneable = std::is_copy_constructible_v<T>;
    if constexpr (requires { TypeName<T>::Short; }) {
        entry.name = std::string(TypeName<T>::Short);
    } else {
        entry.name = detail::TypeText(type);
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        entry.make = [](GameObject& object) { return AddTo<T>(object); };
    }
    if constexpr (AuthoredAccess::HasFields<T>) {
        entry.describeAuthored = [](const Component& component) {
            return DescribeAuthored(static_cast<const T&>(component));
        };
        entry.varyAuthored = [](Component& component) { VaryAuthored(static_cast<T&>(component)); };
    }
    detail::Note(type, std::move(entry));
}

}  // namespace ComponentTypes
}  // namespace engine
