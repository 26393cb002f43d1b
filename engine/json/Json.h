#pragma once

#include "engine/json/CollectionForms.h"
#include "engine/json/CoreForms.h"
#include "engine/json/MapKeys.h"
#include "engine/json/Members.h"
#include "engine/json/Mode.h"
#include "engine/json/RecordForm.h"
#include "engine/json/ScalarForms.h"
#include "engine/json/StructForms.h"
#include "engine/json/ValueForm.h"
#include "engine/json/detail/ReadContext.h"
#include "engine/core/Result.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

/// Records to JSON text and back by their member tables, for saved records, settings assets and
/// the remote configuration.
namespace engine::Json {

// Text to tree. A key given twice keeps its last value, at the place of its last appearance, so
// applying the tree in order is applying the text in order.
Result<Tree> Parse(std::string_view text);

// Compact text: no spaces, floats as their shortest text, non-finite numbers as null.
std::string Dump(const Tree& tree);

template <class T>
Tree ToJson(const T& value) {
    return WriteValue(value);
}

// Reads the tree into `target`, stopping at the first failure with its key path and keeping what
// was applied before it. Once the whole tree has read, every record's `OnAfterRead` runs,
// children before parents.
// Under BadMembers::KeepDefault only a top that is not what T reads from fails; `name` then
// starts the key path of each warning.
template <class T>
Result<void> FromJson(T& target, const Tree& tree, Mode mode,
                      BadMembers badMembers = BadMembers::Fail, std::string_view name = {}) {
    static_assert(HasValueForm<T>, "no JSON value form for this type");
    detail::ReadContext context(mode, badMembers, name);
    // The top has no member to leave unchanged, so null is refused like any other wrong type.
    Result<void> result = ValueForm<T>::Read(target, tree, context);
    if (result.ok()) {
        AfterReadValue(target);
    }
    return result;
}

template <class T>
std::string Write(const T& value) {
    return Dump(ToJson(value));
}

template <class T>
Result<void> Populate(T& target, std::string_view text, Mode mode,
                      BadMembers badMembers = BadMembers::Fail, std::string_view name = {}) {
    Result<Tree> tree = Parse(text);
    if (!tree.ok()) {
        return Failure{tree.error()};
    }
    return FromJson(target, tree.value(), mode, badMembers, name);
}

// A saved record: a freshly constructed T, filled in place.
template <class T>
Result<T> Read(std::string_view text) {
    T record{};
    Result<void> result = Populate(record, text, Mode::SavedRecord);
    if (!result.ok()) {
        return Failure{result.error()};
    }
    return record;
}

}  // namespace engine::Json
