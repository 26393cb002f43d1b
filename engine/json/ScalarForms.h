#pragma once

#include "engine/json/ValueForm.h"
#include "engine/json/detail/Numbers.h"

#include <concepts>
#include <string>
#include <type_traits>

namespace engine::Json {

namespace detail {

// The integer types whose ranges std::in_range can check: no bool, no character types.
template <class T>
concept PlainInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                       !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                       !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <class T>
concept NumberedEnum = std::is_enum_v<T> && PlainInteger<std::underlying_type_t<T>>;

}  // namespace detail

/// true and false only: a number is a type error.
template <>
struct ValueForm<bool> : LeafForm {
    static Tree Write(bool value) { return value; }
    static Result<void> Read(bool& target, const Tree& value, detail::ReadContext& context) {
        if (!value.is_boolean()) {
            return context.Fail("expected a boolean, got " + detail::DescribeType(value));
        }
        target = value.get<bool>();
        return {};
    }
};

/// Integral numbers within range, 2.0 included.
template <detail::PlainInteger T>
struct ValueForm<T> : LeafForm {
    static Tree Write(T value) { return value; }
    static Result<void> Read(T& target, const Tree& value, detail::ReadContext& context) {
        Result<T> number = detail::ToInteger<T>(value);
        if (!number.ok()) {
            return context.Fail(number.error());
        }
        target = number.value();
        return {};
    }
};

/// Any number that rounds to a finite float, written as its shortest text.
template <>
struct ValueForm<float> : LeafForm {
    static Tree Write(float value) { return detail::FloatToTree(value); }
    static Result<void> Read(float& target, const Tree& value, detail::ReadContext& context) {
        Result<float> number = detail::ToFloat(value);
        if (!number.ok()) {
            return context.Fail(number.error());
        }
        target = number.value();
        return {};
    }
};

/// Any number; a non-finite value is written as null.
template <>
struct ValueForm<double> : LeafForm {
    static Tree Write(double value) { return detail::DoubleToTree(value); }
    static Result<void> Read(double& target, const Tree& value, detail::ReadContext& context) {
        Result<double> number = detail::ToDouble(value);
        if (!number.ok()) {
            return context.Fail(number.error());
        }
        target = number.value();
        return {};
    }
};

/// JSON strings only: a number is a type error, not text.
template <>
struct ValueForm<std::string> : LeafForm {
    static Tree Write(const std::string& value) { return value; }
    static Result<void> Read(std::string& target, const Tree& value, detail::ReadContext& context) {
        if (!value.is_string()) {
            return context.Fail("expected a string, got " + detail::DescribeType(value));
        }
        target = value.get<std::string>();
        return {};
    }
};

/// Enums travel as numbers; any number of the underlying type is taken, named or not.
template <detail::NumberedEnum T>
struct ValueForm<T> : LeafForm {
    using Underlying = std::underlying_type_t<T>;

    static Tree Write(T value) { return static_cast<Underlying>(value); }
    static Result<void> Read(T& target, const Tree& value, detail::ReadContext& context) {
        Result<Underlying> number = detail::ToInteger<Underlying>(value);
        if (!number.ok()) {
            return context.Fail(number.error());
        }
        target = static_cast<T>(number.value());
        return {};
    }
};

}  // namespace engine::Json
