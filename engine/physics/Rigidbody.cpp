/*
 * Bridges a body's settings and state to its Bullet body. Most calls go through Live, which first
 * applies pending structural changes and then yields the record if the body is in a world. With a
 * live record, velocity and pose are read from and written to the simulation; without one,
 * velocities fall back to the member fields and the pose to the transform. Setters that alter the
 * body's setup mark the structure dirty, and OnEnable and OnDisable carry velocities between
 * fields and Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsState.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The record of a body in a world, brought up to date with its colliders; nullptr otherwise.
detail::BodyRecord* Live(const Rigidbody& body) {
    // Syncing comes before the lookup, so a setting changed just before is already applied to the
    // record returned. A registered body that is not in a world also gives nullptr.
    detail::SyncStructureIfDirty();
    detail::BodyRecord* record = detail::FindBody(body);
    return record != nullptr && record->inWorld ? record : nullptr;
}

// Scales each axis by Bullet's factor, so a locked axis gets no motion: a factor of (1, 0, 1)
// turns (3, 4, 5) into (3, 0, 5).
Vector3 FactorOf(const btVector3& factor, Vector3 v) {
    return Vector3::Scale(detail::FromBullet(factor), v);
}

}  // namespace

Rigidbody::Rigidbody(const Rigidbody& other) : Behaviour(other) {
    CopyAuthored(*this, other);
}

Rigidbody::~Rigidbody() {
    detail::UnregisterBody(*this);
}

void Rigidbody::SetMass(float value) {
    // Written as a negated comparison so that NaN is refused along with 0 and negative values.
    VENDEL_FAIL_COND(!(value > 0.0f),
                     "body '" + name() + "': mass must be above 0, got " + std::to_string(value));
    mass_ = value;
    SettingsChanged();
}

void Rigidbody::SetDrag(float value) {
    VENDEL_FAIL_COND(value < 0.0f, "body '" + name() + "': drag below 0");
    drag_ = value;
}

void Rigidbody::SetAngularDrag(float value) {
    VENDEL_FAIL_COND(value < 0.0f, "body '" + name() + "': angular drag below 0");
    angularDrag_ = value;
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) {
        return;
    }
    isKinematic_ = value;
    if (detail::BodyRecord* record = detail::FindBody(*this); record != nullptr && value) {
        // Kinematic bodies drop what was pending.
        record->body->clearForces();
        // This sum lives in the record, outside Bullet's body, so clearForces does not reach it.
        record->angularAcceleration = Vector3::zero();
    }
    SettingsChanged();
}

void Rigidbody::SetDetectCollisions(bool value) {
    if (detectCollisions_ == value) {
        return;
    }
    detectCollisions_ = value;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    if (constraints_ == value) {
        return;
    }
    constraints_ = value;
    SettingsChanged();
    // Live applies the new constraints first; multiplying by the factors then strips motion the
    // body already had along axes that are now frozen.
    if (detail::BodyRecord* record = Live(*this)) {
        btRigidBody& body = *record->body;
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    }
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    if (collisionDetectionMode_ == mode) {
        return;
    }
    collisionDetectionMode_ = mode;
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const {
    const detail::BodyRecord* record = Live(*this);
    return record != nullptr ? detail::FromBullet(record->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 value) {
    detail::BodyRecord* record = Live(*this);
    if (record == nullptr) {
        // The field is used only while there is no live record; OnEnable hands it to Bullet. Once
        // live, it is left stale until OnDisable refreshes it.
        velocity_ = value;
        return;
    }
    btRigidBody& body = *record->body;
    body.setLinearVelocity(detail::ToBullet(FactorOf(body.getLinearFactor(), value)));
    // Bullet does not wake a sleeping body when its velocity is set, so this does. Setting zero
    // leaves a sleeper asleep.
    if (!isKinematic_ && value.sqrMagnitude() > 0.0f) {
        body.activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const detail::BodyRecord* record = Live(*this);
    return record != nullptr ? detail::FromBullet(record->body->getAngularVelocity())
                             : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    detail::BodyRecord* record = Live(*this);
    if (record == nullptr) {
        angularVelocity_ = value;
        return;
    }
    btRigidBody& body = *record->body;
    body.setAngularVelocity(detail::ToBullet(FactorOf(body.getAngularFactor(), value)));
    if (!isKinematic_ && value.sqrMagnitude() > 0.0f) {
        body.activate(true);
    }
}

Vector3 Rigidbody::position() const {
    const detail::BodyRecord* record = Live(*this);
    if (record == nullptr) {
        return transform().position();
    }
    Vector3 position;
    Quaternion rotation;
    // The pose comes from BodyPose because Bullet places a body's origin at its centre of mass,
    // not at the object's origin.
    detail::BodyPose(*record, position, rotation);
    return position;
}

Quaternion Rigidbody::rotation() const {
    const detail::BodyRecord* record = Live(*this);
    if (record == nullptr) {
        return transform().rotation();
    }
    Vector3 position;
    Quaternion rotation;
    detail::BodyPose(*record, position, rotation);
    return rotation;
}

void Rigidbody::SetPosition(Vector3 value) {
    Transform& t = transform();
    detail::BodyRecord* record = Live(*this);
    if (record != nullptr) {
        // Passes the simulation's own rotation, so moving the body does not turn it.
        detail::TeleportBody(*record, value, rotation());
    }
    t.SetPosition(value);
    if (record != nullptr) {
        // Recording the pose and stamp just written keeps the record in step with the transform.
        // The position is read back from the transform rather than taken from value.
        record->lastPosition = t.position();
        record->lastStamp = t.poseStamp();
    }
}

void Rigidbody::SetRotation(Quaternion value) {
    Transform& t = transform();
    detail::BodyRecord* record = Live(*this);
    if (record != nullptr) {
        detail::TeleportBody(*record, position(), value);
    }
    t.SetRotation(value);
    if (record != nullptr) {
        record->lastRotation = t.rotation();
        record->lastStamp = t.poseStamp();
    }
}

Vector3 Rigidbody::centerOfMass() const {
    const detail::BodyRecord* record = Live(*this);
    // A live record holds the centre in use, custom or worked out from the colliders. Without one,
    // only a custom centre is known, and zero stands in for it.
    if (record != nullptr) {
        return record->centerOfMass;
    }
    return centerOfMass_.value_or(Vector3::zero());
}

void Rigidbody::SetCenterOfMass(Vector3 value) {
    centerOfMass_ = value;
    SettingsChanged();
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass_.reset();
    SettingsChanged();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    const detail::BodyRecord* record = Live(*this);
    if (record == nullptr) {
        return transform().TransformPoint(centerOfMass());
    }
    return detail::FromBullet(record->body->getCenterOfMassPosition());
}

void Rigidbody::MovePosition(Vector3 target) {
    if (detail::BodyRecord* record = Live(*this)) {
        // Just stores the target for the step: a second call before then replaces the first, and
        // without a live record the request is dropped.
        record->movePosition = target;
    }
}

void Rigidbody::MoveRotation(Quaternion target) {
    if (detail::BodyRecord* record = Live(*this)) {
        record->moveRotation = target;
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    detail::BodyRecord* record = Live(*this);
    if (record == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& body = *record->body;
    const btVector3 f = detail::ToBullet(force);
    // Bullet divides forces and impulses by the mass, so Acceleration multiplies by it first: 3 on
    // a body of mass 2 becomes a force of 6, which again gives 3. VelocityChange bypasses that
    // path and must apply the linear factor itself, or it would move the body along frozen axes.
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
            break;
    }
    // Bullet's apply calls do not wake a sleeping body, and a sleeper would not act on the force.
    body.activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    // Turns the force from the body's frame into world space, using the simulation's rotation.
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    detail::BodyRecord* record = Live(*this);
    if (record == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& body = *record->body;
    const btVector3 t = detail::ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Turned into a torque at the step, with the inertia the body has then.
            record->angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    detail::BodyRecord* record = Live(*this);
    if (record == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& body = *record->body;
    // Bullet expects the point relative to the centre of mass, in world axes. The longer this arm
    // is across the force, the more the body turns.
    const btVector3 arm = detail::ToBullet(position) - body.getCenterOfMassPosition();
    // The per-mass modes become the force or impulse that gives them.
    const btVector3 f =
        detail::ToBullet(force) *
        (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? btScalar(mass_)
                                                                              : btScalar(1));
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyForce(f, arm);
    } else {
        body.applyImpulse(f, arm);
    }
    body.activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (Live(*this) == nullptr || isKinematic_) {
        return;
    }
    // Lowering the origin tilts the push upwards, and the radius test uses the lowered point too.
    // With centre (0, 0, 0) and a modifier of 2, a mass centre at (0, 1, 0) is 3 away, not 1.
    const Vector3 origin = centre - Vector3{0.0f, upwardsModifier, 0.0f};
    const Vector3 offset = worldCenterOfMass() - origin;
    const float distance = offset.magnitude();
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // Falls off linearly: force 100 and radius 5 at distance 2 give 100 * (1 - 0.4) = 60. At
    // exactly the radius the strength is 0. A radius of 0 or less skips both the range test and
    // the falloff, which also avoids dividing by zero.
    const float strength = radius > 0.0f ? force * (1.0f - distance / radius) : force;
    AddForce(offset.normalized() * strength, mode);
}

void Rigidbody::Sleep() {
    detail::BodyRecord* record = Live(*this);
    if (record == nullptr) {
        velocity_ = Vector3::zero();
        angularVelocity_ = Vector3::zero();
        return;
    }
    btRigidBody& body = *record->body;
    body.clearForces();
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Cleared separately from clearForces, or a pending angular acceleration would outlast the
    // sleep.
    record->angularAcceleration = Vector3::zero();
    if (!isKinematic_) {
        body.setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (detail::BodyRecord* record = Live(*this); record != nullptr && !isKinematic_) {
        record->body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    const detail::BodyRecord* record = Live(*this);
    // A body outside a world reads as not sleeping, even right after Sleep.
    return record != nullptr && record->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() {
    detail::RegisterBody(*this);
    // The body must be registered before Live can sync it into a world; the velocities kept from
    // the last disable, or set meanwhile, then go to Bullet.
    if (detail::BodyRecord* record = Live(*this)) {
        record->body->setLinearVelocity(detail::ToBullet(velocity_));
        record->body->setAngularVelocity(detail::ToBullet(angularVelocity_));
    }
}

void Rigidbody::OnDisable() {
    // Saves the velocities before UnregisterBody, after which the record can no longer be relied
    // on. FindBody is used instead of Live, so no sync runs for a body about to leave.
    if (const detail::BodyRecord* record = detail::FindBody(*this); record != nullptr) {
        velocity_ = detail::FromBullet(record->body->getLinearVelocity());
        angularVelocity_ = detail::FromBullet(record->body->getAngularVelocity());
    }
    detail::UnregisterBody(*this);
}

void Rigidbody::SettingsChanged() {
    // Only marks the change; the next call through Live applies it, so several setters in a row
    // can share one sync.
    detail::MarkStructureDirty();
}

}  // namespace engine
