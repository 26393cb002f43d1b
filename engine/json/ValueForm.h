#pragma once

#include "engine/json/detail/ReadContext.h"
#include "engine/core/Result.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

namespace engine::Json {

using Tree = nlohmann::ordered_json;

/// How one C++ type is written to and read from JSON. Specialised per type:
///   static Tree Write(const T&);
///   static Result<void> Read(T& target, const Tree& value, detail::ReadContext&);
///   static void AfterRead(T&);   // runs the records' hooks below this value
template <class T>
struct ValueForm;

template <class T>
concept HasValueForm = requires {
    sizeof(ValueForm<T>);
};

/// Base of forms that hold no records, so there is no hook to run below them.
struct LeafForm {
    template <class T>
    static void AfterRead(T&) {}
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Nesting allowed in a text; deeper text is refused so reading can never exhaust the stack.
inline constexpr std::size_t MaxDepth = 256;

}  // namespace detail

template <class T>
Tree WriteValue(const T& value) {
    static_assert(HasValueForm<T>, "no JSON value form for this type");
    return ValueForm<T>::Write(value);
}

// null empties an optional and leaves every other target as it was.
template <class T>
Result<void> ReadValue(T& target, const Tree& value, detail::ReadContext& context) {
    static_assert(HasValueForm<T>, "no JSON value form for this type");
    if (value.is_null() && !detail::IsOptional<T>::value) {
        return {};
    }
    if (context.depth() > detail::MaxDepth) {
        return context.Fail("nested too deep");
    }
    return ValueForm<T>::Read(target, value, context);
}

template <class T>
void AfterReadValue(T& value) {
    ValueForm<T>::AfterRead(value);
}

}  // namespace engine::Json
