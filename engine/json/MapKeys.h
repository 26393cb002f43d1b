#pragma once

#include "engine/json/ScalarForms.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::Json {

/// How a map key is written as an object key and read back. Specialised per key type:
///   static std::string ToText(const K&);
///   static std::optional<K> FromText(std::string_view);
///   static constexpr bool SkipsUnreadable;   // skip the entry instead of failing the read
///   static constexpr std::string_view Kind;   // what a key must be, for messages
template <class K>
struct MapKey;

/// Text keys as they are.
template <>
struct MapKey<std::string> {
    static constexpr bool SkipsUnreadable = false;
    static constexpr std::string_view Kind = "a string";
    static std::string ToText(const std::string& key) { return key; }
    static std::optional<std::string> FromText(std::string_view text) { return std::string(text); }
};

namespace detail {

template <PlainInteger T>
std::string IntegerText(T value) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The whole text must be the number: "12" and "-3", never " 12", "12x" or "+12".
template <PlainInteger T>
std::optional<T> ParseInteger(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace detail

/// Integer keys as their decimal text.
template <detail::PlainInteger T>
struct MapKey<T> {
    static constexpr bool SkipsUnreadable = false;
    static constexpr std::string_view Kind = "an integer";
    static std::string ToText(T key) { return detail::IntegerText(key); }
    static std::optional<T> FromText(std::string_view text) {
        return detail::ParseInteger<T>(text);
    }
};

template <class K>
concept HasMapKey = requires {
    MapKey<K>::Kind;
};

}  // namespace engine::Json
