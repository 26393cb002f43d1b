#pragma once

#include "engine/json/ValueForm.h"
#include "engine/json/detail/Numbers.h"
#include "engine/json/detail/ReadContext.h"
#include "engine/core/Result.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine::Json::detail {

// The table index for a text key: exact match first, then the first key equal ignoring ASCII case.
std::optional<std::size_t> FindField(std::span<const std::string_view> keys,
                                     std::string_view textKey);

template <class Fields>
auto KeysOf(const Fields& fields) {
    return std::apply(
        [](const auto&... field) {
            return std::array<std::string_view, sizeof...(field)>{field.key...};
        },
        fields);
}

template <class Owner, class Fields>
Tree WriteFields(const Owner& owner, const Fields& fields) {
    Tree object = Tree::object();
    std::apply(
        [&](const auto&... field) {
            ((object[std::string(field.key)] = WriteValue(owner.*field.field)), ...);
        },
        fields);
    return object;
}

// Under BadMembers::KeepDefault a null is an unreadable value for a member that cannot hold one.
template <class Field>
Result<void> ReadMember(Field& target, const Tree& value, ReadContext& context) {
    if (value.is_null() && !IsOptional<Field>::value &&
        context.badMembers() == BadMembers::KeepDefault) {
        return context.Fail("null is no value for it");
    }
    return ReadValue(target, value, context);
}

template <class Owner, class Fields, std::size_t... I>
Result<void> ReadFieldAt(Owner& owner, const Fields& fields, std::size_t index, const Tree& value,
                         ReadContext& context, std::index_sequence<I...>) {
    Result<void> result;
    // Runs the one field whose position matches; the fold stops there.
    (void)((I == index &&
            (result = ReadMember(owner.*std::get<I>(fields).field, value, context), true)) ||
           ...);
    return result;
}

/// What the fields belong to: a record's members may stand alone, a value type's never do.
enum class FieldsOf { Record, Value };

// Applies the object's keys in their order to the fields they name; other keys are ignored.
// Record members follow the read's BadMembers rule; a value type's fields always fail together.
template <class Owner, class Fields>
Result<void> ReadFields(Owner& owner, const Tree& object, const Fields& fields,
                        ReadContext& context, FieldsOf kind = FieldsOf::Record) {
    if (!object.is_object()) {
        return context.Fail("expected an object, got " + DescribeType(object));
    }
    constexpr std::size_t Count = std::tuple_size_v<Fields>;
    const bool keepBad =
        kind == FieldsOf::Record && context.badMembers() == BadMembers::KeepDefault;
    const auto keys = KeysOf(fields);
    std::array<bool, Count> found{};
    for (const auto& [textKey, value] : object.items()) {
        const std::optional<std::size_t> index = FindField(keys, textKey);
        if (!index) {
            continue;
        }
        found[*index] = true;
        const ReadContext::Segment segment = context.EnterKey(textKey);
        Result<void> result =
            ReadFieldAt(owner, fields, *index, value, context, std::make_index_sequence<Count>{});
        if (!result.ok()) {
            if (!keepBad) {
                return result;
            }
            context.KeepMember(result.error());
        }
    }
    for (std::size_t i = 0; keepBad && i < Count; ++i) {
        if (!found[i]) {
            const ReadContext::Segment segment = context.EnterKey(keys[i]);
            context.KeepMember(context.Describe("missing"));
        }
    }
    return {};
}

template <class Owner, class Fields>
void AfterReadFields(Owner& owner, const Fields& fields) {
    std::apply([&](const auto&... field) { (AfterReadValue(owner.*field.field), ...); }, fields);
}

}  // namespace engine::Json::detail
