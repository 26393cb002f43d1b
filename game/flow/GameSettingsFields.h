#pragma once

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A range of the settings ({"x", "y"}). Both ends come together: a text that names only one
/// keeps the range it had, since a zero end would silently break every draw from it.
template <class V>
struct SettingsRange {
    V value{};

    friend bool operator==(const SettingsRange&, const SettingsRange&) = default;
};

/// A sequence the settings cannot work without: an empty one in the remote text keeps the list
/// the asset had.
template <class T>
struct RequiredList {
    std::vector<T> items;

    friend bool operator==(const RequiredList&, const RequiredList&) = default;
};

namespace engine::Json {

namespace detail {

// The reader matches member keys ignoring case, so presence is judged the same way.
inline bool HasKeyIgnoringCase(const Tree& object, std::string_view key) {
    for (const auto& [name, unused] : object.items()) {
        (void)unused;
        if (name.size() == key.size() &&
            std::equal(name.begin(), name.end(), key.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return true;
        }
    }
    return false;
}

}  // namespace detail

template <class V>
struct ValueForm<SettingsRange<V>> : LeafForm {
    static Tree Write(const SettingsRange<V>& range) { return WriteValue(range.value); }
    static Result<void> Read(SettingsRange<V>& target, const Tree& value,
                             detail::ReadContext& context) {
        if (value.is_object() &&
            (!detail::HasKeyIgnoringCase(value, "x") || !detail::HasKeyIgnoringCase(value, "y"))) {
            Log::Warning(context.Describe("a range needs both \"x\" and \"y\"; kept as it was"));
            return {};
        }
        return ValueForm<V>::Read(target.value, value, context);
    }
};

template <class T>
struct ValueForm<RequiredList<T>> {
    static Tree Write(const RequiredList<T>& list) { return WriteValue(list.items); }
    static Result<void> Read(RequiredList<T>& target, const Tree& value,
                             detail::ReadContext& context) {
        // Read apart first, so a failing element or an empty text leaves the list whole.
        std::vector<T> fresh;
        Result<void> result = ValueForm<std::vector<T>>::Read(fresh, value, context);
        if (!result.ok()) {
            return result;
        }
        // Only the remote text is outside input; an asset may well author an empty list.
        if (fresh.empty() && context.mode() == Mode::Remote) {
            Log::Warning(context.Describe("the list must not be empty; kept as it was"));
            return {};
        }
        target.items = std::move(fresh);
        return {};
    }
    static void AfterRead(RequiredList<T>& list) { AfterReadValue(list.items); }
};

}  // namespace engine::Json
