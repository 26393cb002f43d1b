#pragma once

#include "engine/json/Members.h"
#include "engine/json/ValueForm.h"
#include "engine/json/detail/Fields.h"

namespace engine::Json {

/// A record is read member by member into the object it already is, so members the text omits
/// keep their values, and its `OnAfterRead` runs once everything below it has been read.
template <HasMembers T>
struct ValueForm<T> {
    static Tree Write(const T& record) {
        return detail::WriteFields(record, detail::MemberAccess::Members<T>());
    }
    static Result<void> Read(T& record, const Tree& value, detail::ReadContext& context) {
        return detail::ReadFields(record, value, detail::MemberAccess::Members<T>(), context);
    }
    // Children before their parent, members in table order.
    static void AfterRead(T& record) {
        detail::AfterReadFields(record, detail::MemberAccess::Members<T>());
        if constexpr (detail::MemberAccess::HasAfterRead<T>()) {
            detail::MemberAccess::AfterRead(record);
        }
    }
};

}  // namespace engine::Json
