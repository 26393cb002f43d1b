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

template <class Owner, class Fields, std::size_t... I>
Result<void> ReadFieldAt(Owner& owner, const Fields& fields, std::size_t index, const Tree& value,
                         ReadContext& context, std::index_sequence<I...>) {
    Result<void> result;
    // Runs the one field whose position matches; the fold stops there.
    (void)((I == index &&
            (result = ReadValue(owner.*std::get<I>(fields).field, value, context), true)) ||
           ...);
    return result;
}

// Applies the object's keys in their order to the fields they name; other keys are ignored.
template <class Owner, class Fields>
Result<void> ReadFields(Owner& owner, const Tree& object, const Fields& fields,
                        ReadContext& context) {
    if (!object.is_object()) {
        return context.Fail("expected an object, got " + DescribeType(object));
    }
    constexpr std::size_t Count = std::tuple_size_v<Fields>;
    const auto keys = KeysOf(fields);
    for (const auto& [textKey, value] : object.items()) {
        const std::optional<std::size_t> index = FindField(keys, textKey);
        if (!index) {
            continue;
        }
        const ReadContext::Segment segment = context.EnterKey(textKey);
        Result<void> result =
            ReadFieldAt(owner, fields, *index, value, context, std::make_index_sequence<Count>{});
        if (!result.ok()) {
            return result;
        }
    }
    return {};
}

template <class Owner, class Fields>
void AfterReadFields(Owner& owner, const Fields& fields) {
    std::apply([&](const auto&... field) { (AfterReadValue(owner.*field.field), ...); }, fields);
}

}  // namespace engine::Json::detail
