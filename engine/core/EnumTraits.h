#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// One name of an enum value in its hand-written table.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

/// Specialise next to the enum:
///   template <> struct EnumTable<Kind> {
///       static constexpr std::array<EnumEntry<Kind>, 2> entries{{{Kind::A, "A"}, {Kind::B, "B"}}};
///   };
/// List entries in declaration order; an alias value gets its own entry after the first name.
template <class E>
struct EnumTable;

/// True for an enum whose names are known, so it can be written and read by name.
template <class E>
concept HasEnumTable = std::is_enum_v<E> && requires {
    { EnumTable<E>::entries.size() } -> std::convertible_to<std::size_t>;
    { EnumTable<E>::entries[0].value } -> std::convertible_to<E>;
    { EnumTable<E>::entries[0].name } -> std::convertible_to<std::string_view>;
};

/// Names and values of an enum, read from its EnumTable.
template <class E>
struct EnumTraits {
    static_assert(HasEnumTable<E>, "EnumTraits needs an EnumTable specialisation");

    // Distinct values in table order: an alias adds no second value.
    static std::vector<E> values() {
        std::vector<E> result;
        for (const EnumEntry<E>& entry : EnumTable<E>::entries) {
            if (!Contains(result, entry.value)) {
                result.push_back(entry.value);
            }
        }
        return result;
    }

    // The first name listed for the value, so an alias value prints its original name; empty for
    // a value not in the table.
    static constexpr std::string_view name(E value) {
        for (const EnumEntry<E>& entry : EnumTable<E>::entries) {
            if (entry.value == value) {
                return entry.name;
            }
        }
        return {};
    }

    // Case-sensitive exact match against every name, aliases included.
    static constexpr std::optional<E> parse(std::string_view text) {
        for (const EnumEntry<E>& entry : EnumTable<E>::entries) {
            if (entry.name == text) {
                return entry.value;
            }
        }
        return std::nullopt;
    }

    static constexpr bool contains(E value) { return !name(value).empty(); }

private:
    static bool Contains(const std::vector<E>& list, E value) {
        for (const E item : list) {
            if (item == value) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace engine
