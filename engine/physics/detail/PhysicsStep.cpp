#include "engine/physics/detail/PhysicsState.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

#include "engine/core/Transform.h"

namespace engine::detail {
namespace {

// Bullet scales velocity by (1 - damping)^dt; drag asks for 1 - drag * dt per step.
btScalar DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) {
        return 0;
    }
    const float kept = std::max(0.0f, 1.0f - drag * dt);
    return 1.0f - std::pow(kept, 1.0f / dt);
}

std::vector<BodyRecord*> BodiesIn(const PhysicsWorld& world) {
    std::vector<BodyRecord*> result;
    for (auto& [order, record] : State().bodies) {
        if (record->inWorld && record->world == &world) {
            result.push_back(record.get());
        }
    }
    return result;
}

// The torque that gives an angular acceleration: I * a about the body's principal axes.
btVector3 TorqueFor(const btRigidBody& body, const btVector3& acceleration) {
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    const btVector3 local = acceleration * basis;  // into body axes
    const btVector3& inverse = body.getInvInertiaDiagLocal();
    btVector3 torque;
    for (int axis = 0; axis < 3; ++axis) {
        torque[axis] = inverse[axis] > 0 ? local[axis] / inverse[axis] : btScalar(0);
    }
    return basis * torque;
}

void PrepareBody(BodyRecord& record, float dt, const Vector3& gravity) {
    btRigidBody& body = *record.body;
    const Rigidbody& rb = *record.rigidbody;
    record.movedThisStep = false;
    if (record.movePosition || record.moveRotation) {
        Vector3 position;
        Quaternion rotation;
        BodyPose(record, position, rotation);
        const btTransform target = MassCentreTransform(
            record, record.movePosition.value_or(position), record.moveRotation.value_or(rotation));
        if (record.kinematic) {
            // The old pose stays as the interpolation pose, so Bullet gives the sweep a velocity.
            body.setWorldTransform(target);
        } else {
            // Placed there: the velocity is kept.
            body.setCenterOfMassTransform(target);
            body.activate(true);
        }
        record.movePosition.reset();
        record.moveRotation.reset();
        record.movedThisStep = true;
    }
    if (!record.kinematic) {
        body.setGravity(rb.useGravity() ? ToBullet(gravity) : btVector3(0, 0, 0));
        body.setDamping(DampingFor(rb.drag(), dt), DampingFor(rb.angularDrag(), dt));
        if (record.angularAcceleration.sqrMagnitude() > 0.0f) {
            body.applyTorque(TorqueFor(body, ToBullet(record.angularAcceleration)));
        }
    }
    record.angularAcceleration = Vector3::zero();
    record.velocityBeforeStep = FromBullet(body.getLinearVelocity());
}

// Bullet updates every object's bounds again in its step, but the broadphase keeps track of the
// updates it is given: these stay, in this order, so that a step replays exactly.
void PlaceTriggers(PhysicsWorld& world) {
    for (auto& [order, record] : State().colliders) {
        if (record->object && record->body != nullptr && record->world == &world &&
            record->body->inWorld) {
            record->object->setWorldTransform(record->body->body->getWorldTransform() *
                                              record->inBody);
            world.dynamics().updateSingleAabb(record->object.get());
        }
    }
}

// Parents first, so a child's world pose is set under its parent's new pose.
void WriteBack(std::vector<BodyRecord*>& bodies) {
    std::stable_sort(bodies.begin(), bodies.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
    for (BodyRecord* record : bodies) {
        if (record->kinematic && !record->movedThisStep) {
            continue;
        }
        Vector3 position;
        Quaternion rotation;
        BodyPose(*record, position, rotation);
        Transform& transform = record->rigidbody->transform();
        if (!Exactly(transform.position(), position)) {
            transform.SetPosition(position);
        }
        if (!Exactly(transform.rotation(), rotation)) {
            transform.SetRotation(rotation);
        }
    }
    for (BodyRecord* record : bodies) {
        const Transform& transform = record->rigidbody->transform();
        record->lastPosition = transform.position();
        record->lastRotation = transform.rotation();
        record->lastStamp = transform.poseStamp();
    }
}

/// The nearest solid thing a fast body's sweep meets on its way, moving towards it.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const btCollisionObject& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != &self_ && other != nullptr && other->hasContactResponse() &&
               ObjectsMayTouch(self_, *other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        // Moving away, or only grazing: not a hit worth stopping for.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -AllowedPenetration) {
            return 1;
        }
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    static constexpr btScalar AllowedPenetration = 0.04f;
    const btCollisionObject& self_;
};

bool IsSwept(const BodyRecord& record) {
    return !record.kinematic && record.mode != CollisionDetectionMode::Discrete &&
           record.body->getCcdSweptSphereRadius() > 0;
}

// Bullet sweeps only bodies of a single convex shape; ours are compounds, so the step's motion
// is swept here and cut short where it would first pass into something.
void ClampSweptMotion(PhysicsWorld& world, const std::vector<BodyRecord*>& bodies,
                      const std::vector<btVector3>& starts) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        btRigidBody& body = *bodies[i]->body;
        if (!IsSwept(*bodies[i])) {
            continue;
        }
        const btVector3 from = starts[i];
        btTransform pose = body.getWorldTransform();
        const btVector3 to = pose.getOrigin();
        if ((to - from).length2() <= body.getCcdSquareMotionThreshold()) {
            continue;
        }
        const btSphereShape probe(body.getCcdSweptSphereRadius());
        SweepCallback sweep(body, from, to);
        world.dynamics().convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                                         btTransform(btQuaternion::getIdentity(), to), sweep);
        if (sweep.hasHit() && sweep.m_closestHitFraction < 1) {
            pose.setOrigin(from.lerp(to, sweep.m_closestHitFraction));
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            world.dynamics().updateSingleAabb(&body);
        }
    }
}

}  // namespace

void StepWorld(PhysicsWorld& world, float dt) {
    if (!(dt > 0.0f)) {
        return;  // Bullet takes no step for no time, and no contact changes either
    }
    SyncStructure();
    SyncPoses();
    std::vector<BodyRecord*> bodies = BodiesIn(world);
    const Vector3 gravity = State().gravity;
    for (BodyRecord* record : bodies) {
        PrepareBody(*record, dt, gravity);
    }
    ApplyJointForces(world, dt);
    PlaceTriggers(world);
    std::vector<btVector3> starts;
    for (const BodyRecord* record : bodies) {
        starts.push_back(record->body->getWorldTransform().getOrigin());
    }
    world.dynamics().stepSimulation(dt, 0);
    ClampSweptMotion(world, bodies, starts);
    WriteBack(bodies);
    CollectPairs(world);
}

}  // namespace engine::detail
