#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Secret.h"

namespace engine {

namespace detail {

/// One argument of Format, reduced to what the formatter needs to know about it.
struct FormatArg {
    enum class Kind { Signed, Unsigned, Single, Double, Bool, Char, Text };

    Kind kind = Kind::Text;
    int bits = 0;  // width of an integer, for the hex digits of a negative value
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double floatValue = 0.0;  // a float widens exactly; `kind` keeps how it prints
    char charValue = 0;
    std::string_view borrowed;  // text owned by the caller for the whole call
    std::string owned;          // text made from the argument (a ToString() result)
    bool isOwned = false;

    std::string_view text() const { return isOwned ? std::string_view(owned) : borrowed; }
};

template <class T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                        !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <class T>
concept HasToStringMember = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <FormatInteger T>
FormatArg MakeArg(T value) {
    FormatArg arg;
    arg.bits = static_cast<int>(sizeof(T) * 8);
    if constexpr (std::is_signed_v<T>) {
        arg.kind = FormatArg::Kind::Signed;
        arg.signedValue = value;
    } else {
        arg.kind = FormatArg::Kind::Unsigned;
        arg.unsignedValue = value;
    }
    return arg;
}

inline FormatArg MakeArg(float value) {
    FormatArg arg;
    arg.kind = FormatArg::Kind::Single;
    arg.floatValue = value;
    return arg;
}

inline FormatArg MakeArg(double value) {
    FormatArg arg;
    arg.kind = FormatArg::Kind::Double;
    arg.floatValue = value;
    return arg;
}

inline FormatArg MakeArg(bool value) {
    FormatArg arg;
    arg.kind = FormatArg::Kind::Bool;
    arg.borrowed = value ? "True" : "False";
    return arg;
}

inline FormatArg MakeArg(char value) {
    FormatArg arg;
    arg.kind = FormatArg::Kind::Char;
    arg.charValue = value;
    return arg;
}

inline FormatArg MakeArg(std::string_view value) {
    FormatArg arg;
    arg.borrowed = value;
    return arg;
}

inline FormatArg MakeArg(const std::string& value) {
    return MakeArg(std::string_view(value));
}

inline FormatArg MakeArg(const char* value) {
    return MakeArg(value != nullptr ? std::string_view(value) : std::string_view());
}

template <class T>
FormatArg MakeArg(const Secret<T>&) {
    return MakeArg(std::string_view(Secret<T>::Masked));
}

template <HasToStringMember T>
FormatArg MakeArg(const T& value) {
    FormatArg arg;
    arg.owned = value.ToString();
    arg.isOwned = true;
    return arg;
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);
std::string FormatOne(const FormatArg& arg, std::string_view format);

}  // namespace detail

template <class T>
concept Formattable = requires(const T& value) {
    detail::MakeArg(value);
};

/// Composite formatting: "{index[,alignment][:format]}" items and "{{" / "}}" for literal braces.
/// Culture-invariant whatever the process locale: '.' decimal point, never digit grouping.
/// Formats: D[n], X[n] / x[n] (integers), F[n], N[n] (same as F), G[n], R, and custom patterns of
/// '0', '#' and '.'. A bad index or a malformed pattern throws UsageError.
template <Formattable... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<detail::FormatArg, sizeof...(Args)> list{detail::MakeArg(args)...};
    return detail::FormatArgs(pattern, list);
}

/// The text "{0}" (or "{0:format}") would give for one value.
template <Formattable T>
std::string ToString(const T& value, std::string_view format = {}) {
    return detail::FormatOne(detail::MakeArg(value), format);
}

}  // namespace engine
