/*
 * Stores the hinge's axis and reads its angle and speed back from the joint's physics record. Both
 * readers sync pending structure changes first, so the record they look up reflects the latest
 * edits.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/detail/PhysicsState.h"

namespace engine {

void HingeJoint::SetAxis(Vector3 value) {
    axis_ = value;
    Rebuild();
}

float HingeJoint::angle() const {
    detail::SyncStructureIfDirty();
    const detail::JointRecord* record = detail::FindJoint(*this);
    // A joint with no record, such as a disabled one, reads as zero.
    return record != nullptr ? detail::HingeAngleDegrees(*record) : 0.0f;
}

float HingeJoint::velocity() const {
    detail::SyncStructureIfDirty();
    const detail::JointRecord* record = detail::FindJoint(*this);
    return record != nullptr ? detail::HingeVelocityDegrees(*record) : 0.0f;
}

}  // namespace engine
