/*
 * Keeps Bullet constraints in line with the engine's joints and adds the spring forces that Bullet
 * doesn't supply here. SyncJoints compares each record with its joint and bodies and rebuilds it
 * when something differs; ApplyJointForces then drives the built records of one world. Run
 * SyncJoints first after bodies change, because the driving code follows the body pointers stored
 * in the record. Hinges and fixed joints are held by constraints, while spring joints work through
 * forces alone.
 */
#include "engine/physics/detail/PhysicsState.h"

#include <cmath>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/detail/BulletMath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

namespace engine::detail {
namespace {

// Gives null for a missing or destroyed body and for one that isn't in a world, so callers need
// only one test.
BodyRecord* LiveBody(const Rigidbody* body) {
    if (body == nullptr || body->IsDestroyed()) {
        return nullptr;
    }
    BodyRecord* record = FindBody(*body);
    return record != nullptr && record->inWorld ? record : nullptr;
}

// An axis with zero scale gives 0 instead of infinity: (2, 3, 4) by (2, 0, 1) is (1, 0, 4).
Vector3 DivideSafe(Vector3 a, Vector3 b) {
    auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

// Hinge frames turn about their Z axis.
btMatrix3x3 BasisAlong(Vector3 axis) {
    btVector3 z = ToBullet(axis.normalized());
    // A zero axis has no direction, so x stands in for it.
    if (z.length2() == 0) {
        z = btVector3(1, 0, 0);
    }
    btVector3 x;
    btVector3 y;
    btPlaneSpace1(z, x, y);
    // The constructor takes rows, so the three vectors end up as columns; the hinge axis is column
    // 2, which DriveHinge reads back.
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

void PlaceFrames(JointRecord& record, const BodyRecord& own, const BodyRecord* connected) {
    Joint& joint = *record.joint;
    // The reference holds how the bodies were turned to each other when the joint was set up. It
    // survives a rebuild, so a sagging joint doesn't take its present pose as the new rest pose;
    // only a new joint revision clears it.
    if (record.referenceRevision != joint.revision()) {
        record.reference.reset();
        record.referenceRevision = joint.revision();
    }
    Vector3 ownPosition;
    Quaternion ownRotation;
    BodyPose(own, ownPosition, ownRotation);
    const Vector3 anchorInOwn =
        Vector3::Scale(own.rigidbody->transform().lossyScale(), joint.anchor());
    // With no connected body these defaults serve as the world's own frame.
    Vector3 otherPosition;
    Quaternion otherRotation;
    Vector3 otherScale = Vector3::one();
    if (connected != nullptr) {
        BodyPose(*connected, otherPosition, otherRotation);
        otherScale = connected->rigidbody->transform().lossyScale();
    }
    if (!record.reference) {
        if (joint.autoConfigureConnectedAnchor()) {
            const Vector3 anchorWorld = ownPosition + ownRotation * anchorInOwn;
            const Vector3 local =
                Quaternion::Inverse(otherRotation) * (anchorWorld - otherPosition);
            // Stored without the other body's scale, because the frame below multiplies it in
            // again: a local 4 at scale 2 is kept as 2.
            joint.SetConfiguredConnectedAnchor(DivideSafe(local, otherScale));
        }
        record.reference = ToBullet(Quaternion::Inverse(otherRotation) * ownRotation);
    }
    const btMatrix3x3 basis = [&] {
        if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
            return BasisAlong(hinge->axis());
        }
        return btMatrix3x3::getIdentity();
    }();
    const Vector3 connectedCentre =
        connected != nullptr ? connected->centerOfMass : Vector3::zero();
    // Bullet measures frames from the centre of mass, so that is taken off: a scaled anchor at y 1
    // with the centre at 0.25 gives 0.75.
    record.frameInOwn = btTransform(basis, ToBullet(anchorInOwn - own.centerOfMass));
    // Turning the basis by the reference makes both frames agree in the rest pose: other rotation
    // * (inverse other * own) * basis equals own * basis.
    record.frameInConnected = btTransform(
        btMatrix3x3(*record.reference) * basis,
        ToBullet(Vector3::Scale(otherScale, joint.connectedAnchor()) - connectedCentre));
}

// Joints of other kinds get no constraint but are still marked built, as DriveSpring needs the
// frames and body pointers.
void BuildJoint(JointRecord& record, BodyRecord& own, BodyRecord* connected) {
    PlaceFrames(record, own, connected);
    btRigidBody& a = *own.body;
    btRigidBody& b = connected != nullptr ? *connected->body : btTypedConstraint::getFixedBody();
    const Joint& joint = *record.joint;
    if (dynamic_cast<const HingeJoint*>(&joint) != nullptr) {
        record.constraint =
            std::make_unique<btHingeConstraint>(a, b, record.frameInOwn, record.frameInConnected);
    } else if (dynamic_cast<const FixedJoint*>(&joint) != nullptr) {
        record.constraint =
            std::make_unique<btFixedConstraint>(a, b, record.frameInOwn, record.frameInConnected);
    }
    record.world = own.world;
    if (record.constraint) {
        // Bullet's flag switches collisions between the linked bodies off, hence the negation.
        own.world->dynamics().addConstraint(record.constraint.get(), !joint.enableCollision());
    }
    record.own = &own;
    record.connected = connected;
    // A record can keep its address while its Bullet body is built anew; the serials let
    // SyncJoints notice that.
    record.ownSerial = own.buildSerial;
    record.connectedSerial = connected != nullptr ? connected->buildSerial : 0;
    // Read after PlaceFrames, which may have set the connected anchor on the joint.
    record.builtRevision = joint.revision();
    record.built = true;
}

// Bullet expects the offset from the centre of mass, in world axes, rather than the world point.
btVector3 VelocityAt(const btRigidBody& body, const btVector3& point) {
    return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

// An implicit spring about the hinge axis: stiff springs settle instead of blowing up.
void DriveHinge(const JointRecord& record, const HingeJoint& hinge, btHingeConstraint& constraint,
                float dt) {
    const JointLimits limits = hinge.limits();
    if (hinge.useLimits()) {
        constraint.setLimit(limits.min * Mathf::Deg2Rad, limits.max * Mathf::Deg2Rad);
    } else {
        constraint.setLimit(1, -1);  // a lower end above the upper leaves the hinge free
    }
    // The formulas below divide by dt.
    if (!hinge.useSpring() || dt <= 0.0f) {
        return;
    }
    btRigidBody& a = *record.own->body;
    btRigidBody* b = record.connected != nullptr ? record.connected->body.get() : nullptr;
    const btVector3 axis =
        a.getWorldTransform().getBasis() * record.frameInOwn.getBasis().getColumn(2);
    // Adds up how easily the two bodies turn about the axis. A body that can't turn adds 0, and if
    // neither can, there is nothing to drive.
    btScalar inverse = axis.dot(a.getInvInertiaTensorWorld() * axis);
    if (b != nullptr) {
        inverse += axis.dot(b->getInvInertiaTensorWorld() * axis);
    }
    if (inverse <= 0) {
        return;
    }
    const btScalar inertia = 1 / inverse;
    const JointSpring spring = hinge.spring();
    float target = spring.targetPosition;
    if (hinge.useLimits()) {
        // A target beyond the limits would keep the spring pressing against the stop.
        target = Mathf::Clamp(target, limits.min, limits.max);
    }
    // Takes the short way round: target 170 and angle -170 differ by 340 degrees, which becomes
    // -20.
    const btScalar error = btNormalizeAngle(target * Mathf::Deg2Rad - constraint.getHingeAngle());
    const btScalar speed =
        (a.getAngularVelocity() - (b != nullptr ? b->getAngularVelocity() : btVector3(0, 0, 0)))
            .dot(axis);
    // Solves for the speed at the end of the step, with the spring and damper acting at that later
    // state. Inertia 1, speed 0, dt 0.1, spring 100, damper 0 and error 0.5 give 50 / (10 + 10) =
    // 2.5, so the torque is 25, where the plain product of spring and error would be 50.
    const btScalar next = (inertia * speed / dt + spring.spring * error) /
                          (inertia / dt + spring.spring * dt + spring.damper);
    const btScalar torque = inertia * (next - speed) / dt;
    // Bullet doesn't move sleeping bodies, so each is woken before its torque is applied.
    a.activate();
    a.applyTorque(axis * torque);
    if (b != nullptr) {
        b->activate();
        b->applyTorque(-axis * torque);
    }
}

void DriveSpring(const JointRecord& record, const SpringJoint& joint) {
    btRigidBody& a = *record.own->body;
    btRigidBody* b = record.connected != nullptr ? record.connected->body.get() : nullptr;
    // The frame's origin is relative to the centre of mass, and so is Bullet's body transform.
    const btVector3 pa = a.getWorldTransform() * record.frameInOwn.getOrigin();
    // Without a connected body the frame's origin is already a world position.
    const btVector3 pb = b != nullptr ? b->getWorldTransform() * record.frameInConnected.getOrigin()
                                      : record.frameInConnected.getOrigin();
    const btVector3 gap = pb - pa;
    const btScalar distance = gap.length();
    // Anchors this close give no usable direction to push or pull along.
    if (distance < 1e-6f) {
        return;
    }
    const btVector3 n = gap / distance;
    // Positive pull draws the bodies together. With spring 10, a far end of 2 and a distance of
    // 2.5 give 5; a near end of 1 and a distance of 0.5 give -5.
    btScalar pull = 0;
    if (distance > joint.maxDistance()) {
        pull = joint.spring() * (distance - joint.maxDistance());
    } else if (distance < joint.minDistance()) {
        pull = -joint.spring() * (joint.minDistance() - distance);
    }
    // Within the range the joint is slack, so the damper is left out as well.
    if (pull == 0) {
        return;
    }
    const btVector3 vb = b != nullptr ? VelocityAt(*b, pb) : btVector3(0, 0, 0);
    // The dot product is positive while the anchors move apart, which adds pull, and negative
    // while they close in, which takes it away.
    pull += joint.damper() * (vb - VelocityAt(a, pa)).dot(n);
    a.activate();
    a.applyForce(n * pull, pa - a.getCenterOfMassPosition());
    if (b != nullptr) {
        b->activate();
        b->applyForce(-n * pull, pb - b->getCenterOfMassPosition());
    }
}

}  // namespace

// Bullet's world holds a bare pointer to the constraint, so it is taken out there before being
// freed. The reference is left alone for a later rebuild, and a record that was never built passes
// through unharmed.
void RemoveJoint(JointRecord& record) {
    if (record.constraint && record.world != nullptr) {
        record.world->dynamics().removeConstraint(record.constraint.get());
    }
    record.constraint.reset();
    record.built = false;
    record.world = nullptr;
    record.own = nullptr;
    record.connected = nullptr;
}

void SyncJoints() {
    for (auto& [order, record] : State().joints) {
        const Joint& joint = *record->joint;
        BodyRecord* own = joint.IsDestroyed() ? nullptr : LiveBody(joint.GetComponent<Rigidbody>());
        const Rigidbody* connectedBody = joint.connectedBody();
        BodyRecord* connected = LiveBody(connectedBody);
        // A joint that names no connected body is tied to the world, but one whose named body is
        // gone or in another world is switched off. A body can't be joined to itself.
        const bool usable =
            own != nullptr && own != connected &&
            (connectedBody == nullptr || (connected != nullptr && connected->world == own->world));
        const bool current =
            record->built && usable && record->own == own && record->connected == connected &&
            record->world == own->world && record->builtRevision == joint.revision() &&
            record->ownSerial == own->buildSerial &&
            (connected == nullptr || record->connectedSerial == connected->buildSerial);
        if (current) {
            continue;
        }
        // Removal comes first even when the joint is no longer usable, so no constraint outlives
        // its bodies' place in the world.
        RemoveJoint(*record);
        if (usable) {
            BuildJoint(*record, *own, connected);
        }
    }
}

void ApplyJointForces(PhysicsWorld& world, float dt) {
    for (auto& [order, record] : State().joints) {
        if (!record->built || record->world != &world) {
            continue;
        }
        const Joint& joint = *record->joint;
        // The cast to btHingeConstraint holds because BuildJoint makes that type for every
        // HingeJoint. Fixed joints match neither branch, as their constraint does all the work.
        if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
            DriveHinge(*record, *hinge, static_cast<btHingeConstraint&>(*record->constraint), dt);
        } else if (const auto* spring = dynamic_cast<const SpringJoint*>(&joint)) {
            DriveSpring(*record, *spring);
        }
    }
}

float HingeAngleDegrees(const JointRecord& record) {
    // The cast gives null for an empty pointer too, so an unbuilt joint reads as 0 degrees.
    auto* hinge = dynamic_cast<btHingeConstraint*>(record.constraint.get());
    return hinge != nullptr ? static_cast<float>(hinge->getHingeAngle()) * Mathf::Rad2Deg : 0.0f;
}

float HingeVelocityDegrees(const JointRecord& record) {
    if (!record.built || record.own == nullptr) {
        return 0.0f;
    }
    const btRigidBody& a = *record.own->body;
    const btVector3 axis =
        a.getWorldTransform().getBasis() * record.frameInOwn.getBasis().getColumn(2);
    btVector3 spin = a.getAngularVelocity();
    // The connected body's spin is taken off, so two bodies turning together read as 0; without
    // one the spin is relative to the world.
    if (record.connected != nullptr) {
        spin -= record.connected->body->getAngularVelocity();
    }
    return static_cast<float>(spin.dot(axis)) * Mathf::Rad2Deg;
}

}  // namespace engine::detail
