#pragma once

namespace engine::Json {

/// How a populate treats what the target already holds.
enum class Mode {
    SavedRecord,  // collections are filled in place: lists appended, sets and maps merged
    Remote,       // collections are replaced whole; `[]` empties one
};

}  // namespace engine::Json
