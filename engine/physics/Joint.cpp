/*
 * Keeps a joint's settings and its registration with the physics state. Setters do not touch a
 * live constraint; they go through Rebuild, which marks the change for a later sync.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsState.h"

#include "engine/core/GameObject.h"

namespace engine {

Joint::~Joint() {
    detail::UnregisterJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    if (connectedBody_.get() == body) {
        return;
    }
    connectedBody_ = body;
    Rebuild();
}

void Joint::SetAnchor(Vector3 value) {
    anchor_ = value;
    Rebuild();
}

void Joint::SetConnectedAnchor(Vector3 value) {
    connectedAnchor_ = value;
    Rebuild();
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigureConnectedAnchor_ = value;
    Rebuild();
}

void Joint::SetEnableCollision(bool value) {
    if (enableCollision_ == value) {
        return;
    }
    enableCollision_ = value;
    Rebuild();
}

void Joint::Awake() {
    // Makes sure the joint has a body of its own to hold; an existing one is kept.
    gameObject().GetOrAddComponent<Rigidbody>();
}

void Joint::OnEnable() {
    detail::RegisterJoint(*this);
}

void Joint::OnDisable() {
    detail::UnregisterJoint(*this);
}

void Joint::Rebuild() {
    // The dirty mark is shared by the whole structure, while the revision tells which joint
    // changed.
    ++revision_;
    detail::MarkStructureDirty();
}

}  // namespace engine
