/*
 * Pulls another object towards this one a little on each update, or all the way at once through
 * Sync.
 */
#include "framework/ui/PullJoint.h"

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace PlexaTools {

void PullJoint::SetSpeed(float value) {
    _speed = engine::Mathf::Clamp(value, MinSpeed, MaxSpeed);
}

void PullJoint::Sync() {
    if (engine::Transform* pulled = _pulledObject.get()) {
        pulled->SetPosition(transform().position());
    }
}

void PullJoint::Update() {
    engine::Transform* pulled = _pulledObject.get();
    if (pulled == nullptr) {
        return;
    }
    const engine::Vector3 target = transform().position();
    const float distance = engine::Vector3::Distance(pulled->position(), target);
    if (distance < RestDistance) {
        return;
    }
    // At speed 0.25 a gap of 8 closes by 2, then the remaining 6 by 1.5. Speed is at most 1, so a
    // step does not pass the target.
    pulled->SetPosition(
        engine::Vector3::MoveTowards(pulled->position(), target, _speed * distance));
}

}  // namespace PlexaTools
