#pragma once

#include "engine/json/Members.h"
#include "engine/json/ValueForm.h"
#include "engine/json/detail/Fields.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace engine::Json {

/// The fixed keys of a small value type and its all-zero value. A value type is rebuilt on every
/// read, so sub-keys the text omits become 0, never the old value or a constructor default.
/// Specialise with `static auto Fields()` and `static T Zero()`.
template <class T>
struct StructFields;

// Number pairs, under the keys of the game's tuples.
template <class A, class B>
requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
struct StructFields<std::pair<A, B>> {
    static auto Fields() {
        return std::make_tuple(Member{"Item1", &std::pair<A, B>::first},
                               Member{"Item2", &std::pair<A, B>::second});
    }
    static std::pair<A, B> Zero() { return {A{}, B{}}; }
};

template <class T>
concept HasStructFields = requires {
    StructFields<T>::Fields();
};

template <HasStructFields T>
struct ValueForm<T> : LeafForm {
    static Tree Write(const T& value) {
        return detail::WriteFields(value, StructFields<T>::Fields());
    }
    // All or nothing: a failing sub-key leaves the target as it was.
    static Result<void> Read(T& target, const Tree& value, detail::ReadContext& context) {
        T rebuilt = StructFields<T>::Zero();
        Result<void> result = detail::ReadFields(rebuilt, value, StructFields<T>::Fields(), context,
                                                 detail::FieldsOf::Value);
        if (result.ok()) {
            target = rebuilt;
        }
        return result;
    }
};

}  // namespace engine::Json
