#pragma once

// Whether a record's inputs may have changed since the structure pass last looked at it, so the
// pass can leave alone what did not change.

namespace engine::detail {

struct BodyRecord;
struct ColliderRecord;

// Registrations and setting changes mark the whole structure dirty; these cover the rest.
bool BodyMayHaveChanged(const BodyRecord& record);
bool ColliderMayHaveChanged(const ColliderRecord& record);

}  // namespace engine::detail
