#pragma once

#include "engine/json/CollectionForms.h"
#include "engine/json/MapKeys.h"
#include "engine/json/Members.h"
#include "engine/json/ScalarForms.h"
#include "engine/json/StructForms.h"
#include "engine/json/ValueForm.h"
#include "engine/core/Color.h"
#include "engine/core/EnumTraits.h"
#include "engine/core/Guid.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"
#include "engine/core/Vector4.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine::Json {

/// GUIDs as lowercase hyphenated text; any case is read.
template <>
struct ValueForm<Guid> : LeafForm {
    static Tree Write(const Guid& guid) { return guid.ToString(); }
    static Result<void> Read(Guid& target, const Tree& value, detail::ReadContext& context) {
        const std::optional<Guid> guid =
            value.is_string() ? Guid::Parse(value.get_ref<const std::string&>()) : std::nullopt;
        if (!guid) {
            return context.Fail("expected GUID text, got " + detail::DescribeType(value));
        }
        target = *guid;
        return {};
    }
};

// In a map a bad GUID drops its entry; as a plain member it fails the read.
template <>
inline constexpr bool SkipsUnreadableMapValue<Guid> = true;

/// GUID keys as lowercase text; a key that is not GUID text drops its entry.
template <>
struct MapKey<Guid> {
    static constexpr bool SkipsUnreadable = true;
    static constexpr std::string_view Kind = "GUID text";
    static std::string ToText(const Guid& key) { return key.ToString(); }
    static std::optional<Guid> FromText(std::string_view text) { return Guid::Parse(text); }
};

/// Enum keys with a name table go by name; an unknown name drops its entry. A value the table
/// does not name is written as its number, and number text is read back, so no entry is lost.
template <detail::NumberedEnum E>
requires HasEnumTable<E>
struct MapKey<E> {
    using Underlying = std::underlying_type_t<E>;
    static constexpr bool SkipsUnreadable = true;
    static constexpr std::string_view Kind = "a name of the enum";
    static std::string ToText(E key) {
        const std::string_view name = EnumTraits<E>::name(key);
        return name.empty() ? detail::IntegerText(static_cast<Underlying>(key)) : std::string(name);
    }
    static std::optional<E> FromText(std::string_view text) {
        if (const std::optional<E> named = EnumTraits<E>::parse(text)) {
            return named;
        }
        const std::optional<Underlying> number = detail::ParseInteger<Underlying>(text);
        return number ? std::optional<E>(static_cast<E>(*number)) : std::nullopt;
    }
};

/// Enum keys without a name table go by their number; other text fails the read.
template <detail::NumberedEnum E>
requires(!HasEnumTable<E>) struct MapKey<E> {
    using Underlying = std::underlying_type_t<E>;
    static constexpr bool SkipsUnreadable = false;
    static constexpr std::string_view Kind = "an integer";
    static std::string ToText(E key) { return detail::IntegerText(static_cast<Underlying>(key)); }
    static std::optional<E> FromText(std::string_view text) {
        const std::optional<Underlying> number = detail::ParseInteger<Underlying>(text);
        return number ? std::optional<E>(static_cast<E>(*number)) : std::nullopt;
    }
};

/// {"x", "y"}.
template <>
struct StructFields<Vector2> {
    static auto Fields() {
        return std::make_tuple(Member{"x", &Vector2::x}, Member{"y", &Vector2::y});
    }
    static Vector2 Zero() { return {0.0f, 0.0f}; }
};

/// {"x", "y", "z"}.
template <>
struct StructFields<Vector3> {
    static auto Fields() {
        return std::make_tuple(Member{"x", &Vector3::x}, Member{"y", &Vector3::y},
                               Member{"z", &Vector3::z});
    }
    static Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
};

/// {"x", "y", "z", "w"}.
template <>
struct StructFields<Vector4> {
    static auto Fields() {
        return std::make_tuple(Member{"x", &Vector4::x}, Member{"y", &Vector4::y},
                               Member{"z", &Vector4::z}, Member{"w", &Vector4::w});
    }
    static Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

/// {"x", "y"}.
template <>
struct StructFields<Vector2Int> {
    static auto Fields() {
        return std::make_tuple(Member{"x", &Vector2Int::x}, Member{"y", &Vector2Int::y});
    }
    static Vector2Int Zero() { return {0, 0}; }
};

/// {"x", "y", "z"}.
template <>
struct StructFields<Vector3Int> {
    static auto Fields() {
        return std::make_tuple(Member{"x", &Vector3Int::x}, Member{"y", &Vector3Int::y},
                               Member{"z", &Vector3Int::z});
    }
    static Vector3Int Zero() { return {0, 0, 0}; }
};

/// {"r", "g", "b", "a"}. Zero means alpha 0 too: an omitted "a" is transparent, not opaque.
template <>
struct StructFields<Color> {
    static auto Fields() {
        return std::make_tuple(Member{"r", &Color::r}, Member{"g", &Color::g},
                               Member{"b", &Color::b}, Member{"a", &Color::a});
    }
    static Color Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

}  // namespace engine::Json
