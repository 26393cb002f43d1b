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
    // The type declares a table itself, not only through a base.
    bool ownTable = false;
    // Over the nearest table, own or inherited; empty for a type without any.
    std::function<std::vector<std::string>(const Component&)> describeAuthored;
    std::function<void(Component&)> varyAuthored;
};

namespace detail {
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
Entry EntryOf() {
    Entry entry;
    entry.cloneable = std::is_copy_constructible_v<T>;
    if constexpr (requires { TypeName<T>::Short; }) {
        entry.name = std::string(TypeName<T>::Short);
    } else {
        entry.name = detail::TypeText(std::type_index(typeid(T)));
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        entry.make = [](GameObject& object) { return AddTo<T>(object); };
    }
    entry.ownTable = AuthoredAccess::HasOwnFields<T>;
    if constexpr (AuthoredAccess::HasFields<T>) {
        entry.describeAuthored = [](const Component& component) {
            return DescribeAuthored(static_cast<const T&>(component));
        };
        entry.varyAuthored = [](Component& component) { VaryAuthored(static_cast<T&>(component)); };
    }
    return entry;
}

// Notes T on its first attach; later calls cost one initialised-static check.
template <class T>
void Note() {
    static const bool noted = (detail::Note(std::type_index(typeid(T)), EntryOf<T>()), true);
    (void)noted;
}

}  // namespace ComponentTypes
}  // namespace engine
