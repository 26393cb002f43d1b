#pragma once

namespace engine::Json {

/// How a populate treats what the target already holds.
enum class Mode {
    SavedRecord,  // collections are filled in place: lists appended, sets and maps merged
    Remote,       // collections are replaced whole; `[]` empties one
};

/// How a read treats a record member that the text lacks or that cannot be read from it.
enum class BadMembers {
    Fail,         // the first unreadable value fails the read; a missing key is silent
    KeepDefault,  // each member stands alone: a missing key, a null where no null is allowed or
                  // an unreadable value leaves the member as it was, with one warning naming it
};

}  // namespace engine::Json
