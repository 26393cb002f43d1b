#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Guid.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

/// A component's table of authored fields: the fields a clone carries. Declared beside the
/// authored block, and copied by the copy constructor through CopyAuthored:
///     friend struct engine::AuthoredAccess;
///     static constexpr auto AuthoredFields() {
///         return engine::Authored<Rigidbody>(&Rigidbody::mass_, &Rigidbody::drag_);
///     }
/// Run-time state stays out of it and starts from its defaults in a copy. A type with nothing
/// authored of its own declares an empty table, so that a copy constructor is never left
/// without one.
template <class Owner, class... Fields>
struct AuthoredTable {
    using OwnerType = Owner;
    std::tuple<Fields...> fields;
};

template <class Owner, class... Fields>
constexpr AuthoredTable<Owner, Fields...> Authored(Fields... fields) {
    return {std::tuple<Fields...>(fields...)};
}

/// Reaches the tables, which their components keep private.
struct AuthoredAccess {
    // T or a base of it has a table.
    template <class T>
    static constexpr bool HasFields = requires {
        T::AuthoredFields();
    };

    // T itself declares a table, not only a base of it.
    template <class T>
    static constexpr bool HasOwnFields = [] {
        if constexpr (HasFields<T>) {
            return std::is_same_v<typename decltype(T::AuthoredFields())::OwnerType, T>;
        } else {
            return false;
        }
    }();

    template <class T>
    static constexpr auto Fields() {
        return T::AuthoredFields().fields;
    }
};

// Copies every field of T's own table from `from` onto `to`.
template <class T>
void CopyAuthored(T& to, const T& from) {
    static_assert(AuthoredAccess::HasOwnFields<T>, "CopyAuthored needs a table declared by T");
    std::apply([&](auto... field) { ((to.*field = from.*field), ...); },
               AuthoredAccess::Fields<T>());
}

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

inline std::string Floats(std::initializer_list<float> values) {
    std::string text;
    for (const float value : values) {
        text += (text.empty() ? "" : " ") + std::to_string(value);
    }
    return text;
}

// The field as text, for comparing a clone with its original; kinds it cannot read are
// "(opaque)".
template <class T>
std::string FieldText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "\"" + value + "\"";
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return Floats({value.x, value.y});
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return Floats({value.x, value.y, value.z});
    } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
        return Floats({value.x, value.y, value.z, value.w});
    } else if constexpr (std::is_same_v<T, Color>) {
        return Floats({value.r, value.g, value.b, value.a});
    } else if constexpr (std::is_same_v<T, Guid>) {
        return value.ToString();
    } else if constexpr (IsRef<T>::value) {
        return "#" + std::to_string(value.instanceId());
    } else if constexpr (IsOptional<T>::value) {
        return value ? "some " + FieldText(*value) : "none";
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        std::string text = "[";
        for (const auto& element : value) {
            text += (text.size() > 1 ? ", " : "") + FieldText(element);
        }
        return text + "]";
    } else {
        return "(opaque)";
    }
}

// Gives the field a value unlike its current one where its kind allows: numbers and
// colours move, flags flip, texts and lists grow, an empty optional is filled. Refs stay.
template <class T>
void VaryField(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(static_cast<std::underlying_type_t<T>>(value) + 1);
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = static_cast<T>(value + 3);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value += "~";
    } else if constexpr (std::is_same_v<T, Vector2>) {
        value = {value.x + 0.5f, value.y + 1.5f};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        value = {value.x + 0.5f, value.y + 1.5f, value.z + 2.5f};
    } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
        value = {value.x + 0.5f, value.y + 1.5f, value.z + 2.5f, value.w + 3.5f};
    } else if constexpr (std::is_same_v<T, Color>) {
        value = {value.r + 0.25f, value.g + 0.5f, value.b + 0.75f, value.a + 1.0f};
    } else if constexpr (std::is_same_v<T, Guid>) {
        value.bytes[0] = static_cast<std::uint8_t>(value.bytes[0] + 1);
    } else if constexpr (IsOptional<T>::value) {
        if constexpr (std::is_default_constructible_v<typename T::value_type>) {
            if (!value) {
                value.emplace();
            }
        }
        if (value) {
            VaryField(*value);
        }
    } else if constexpr (IsVector<T>::value) {
        for (auto& element : value) {
            VaryField(element);
        }
        if constexpr (std::is_default_constructible_v<typename T::value_type>) {
            value.emplace_back();
        }
    } else if constexpr (IsArray<T>::value) {
        for (auto& element : value) {
            VaryField(element);
        }
    }
}

}  // namespace detail

// One text per field of T's table, in table order.
template <class T>
std::vector<std::string> DescribeAuthored(const T& component) {
    std::vector<std::string> texts;
    std::apply([&](auto... field) { (texts.push_back(detail::FieldText(component.*field)), ...); },
               AuthoredAccess::Fields<T>());
    return texts;
}

// Moves every field of T's table off its current value where its kind allows (see VaryField);
// a check that a clone carries each field starts from such an instance.
template <class T>
void VaryAuthored(T& component) {
    std::apply([&](auto... field) { (detail::VaryField(component.*field), ...); },
               AuthoredAccess::Fields<T>());
}

}  // namespace engine
