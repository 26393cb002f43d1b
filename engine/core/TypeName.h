#pragma once

#include <string_view>
#include <typeindex>

namespace engine {

/// Names of a type for resource names, record keys and log lines; specialised beside each type
/// that needs them: `static constexpr std::string_view Short = "Item", Full = "Game.Item";`.
template <class T>
struct TypeName;

/// Orders hooks between types (lower first); specialise for a type that must run early or late.
template <class T>
struct ExecutionOrder {
    static constexpr int value = 0;
};

template <class T>
std::type_index TypeIndexOf() {
    return std::type_index(typeid(T));
}

}  // namespace engine
