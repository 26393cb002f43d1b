/*
 * Builds a second Bullet world from the objects in the engine's main one and steps it separately.
 * The constructor walks the source once and copies rigid bodies and plain collision objects by
 * different routes, so later changes in the engine's world to poses or velocities do not reach the
 * copies. Parts owns the world, its helpers and the copied objects, while the collision shapes are
 * only borrowed.
 */
#include "bench/BareBulletWorld.h"

#include "engine/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace {

btVector3 Inverted(const btVector3& v) {
    btVector3 result;
    for (int axis = 0; axis < 3; ++axis) {
        // Bullet stores inverse inertia, where zero means the axis cannot be turned; zero stays
        // zero rather than being divided by. An inverse of (0.5, 0, 4) gives (2, 0, 0.25).
        result[axis] = v[axis] != 0 ? 1 / v[axis] : btScalar(0);
    }
    return result;
}

std::unique_ptr<btRigidBody> CopyBody(btRigidBody& body) {
    // An inverse mass of 0.25 gives back 4; zero marks a body that forces do not move, and Bullet
    // expects mass 0 for it.
    const btScalar mass = body.getInvMass() > 0 ? 1 / body.getInvMass() : btScalar(0);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.getCollisionShape(),
                                                  Inverted(body.getInvInertiaDiagLocal()));
    // With no motion state passed above, Bullet takes the starting pose from this field.
    info.m_startWorldTransform = body.getWorldTransform();
    info.m_linearDamping = body.getLinearDamping();
    info.m_angularDamping = body.getAngularDamping();
    info.m_friction = body.getFriction();
    info.m_restitution = body.getRestitution();
    info.m_rollingFriction = body.getRollingFriction();
    info.m_linearSleepingThreshold = body.getLinearSleepingThreshold();
    info.m_angularSleepingThreshold = body.getAngularSleepingThreshold();
    auto copy = std::make_unique<btRigidBody>(info);
    // The constructor derives flags from the mass alone, so the source's flags are put over them
    // afterwards.
    copy->setCollisionFlags(body.getCollisionFlags());
    copy->setFlags(body.getFlags());
    copy->setLinearVelocity(body.getLinearVelocity());
    copy->setAngularVelocity(body.getAngularVelocity());
    copy->setLinearFactor(body.getLinearFactor());
    copy->setAngularFactor(body.getAngularFactor());
    copy->setCcdMotionThreshold(body.getCcdMotionThreshold());
    copy->setCcdSweptSphereRadius(body.getCcdSweptSphereRadius());
    copy->setDeactivationTime(body.getDeactivationTime());
    return copy;
}

std::unique_ptr<btCollisionObject> CopyObject(btCollisionObject& object) {
    auto copy = std::make_unique<btCollisionObject>();
    copy->setCollisionShape(object.getCollisionShape());
    copy->setWorldTransform(object.getWorldTransform());
    copy->setInterpolationWorldTransform(object.getWorldTransform());
    copy->setCollisionFlags(object.getCollisionFlags());
    copy->setFriction(object.getFriction());
    copy->setRestitution(object.getRestitution());
    return copy;
}

}  // namespace

struct BareBulletWorld::Parts {
    // Declaration order matters: the dispatcher points to the configuration and the world to all
    // four helpers, so the world must be built after them and destroyed before them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    ~Parts() {
        for (const auto& object : objects) {
            // `objects` is destroyed before `world`, so each object is taken out first; otherwise
            // the world would be left with pointers to freed objects.
            world.removeCollisionObject(object.get());
        }
    }
};

BareBulletWorld::BareBulletWorld() : parts_(std::make_unique<Parts>()) {
    // The engine's shapes and sleep delay are Bullet's own objects and globals: shared as they are.
    btDiscreteDynamicsWorld& source = engine::MainBulletWorld();
    btDiscreteDynamicsWorld& world = parts_->world;
    world.setGravity(btVector3(0, 0, 0));  // each body keeps its own, as in the engine
    for (int i = 0; i < source.getNumCollisionObjects(); ++i) {
        btCollisionObject& object = *source.getCollisionObjectArray()[i];
        const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
        const int group = proxy != nullptr ? proxy->m_collisionFilterGroup : 1;
        // An object without a broadphase proxy has no filter to copy; it gets group 1 and a mask
        // with every bit set.
        const int mask = proxy != nullptr ? proxy->m_collisionFilterMask : -1;
        if (btRigidBody* body = btRigidBody::upcast(&object)) {
            std::unique_ptr<btRigidBody> copy = CopyBody(*body);
            world.addRigidBody(copy.get(), group, mask);
            // Must follow addRigidBody, which can overwrite a body's gravity with the world's,
            // here zero.
            copy->setGravity(body->getGravity());
            // Also after the add, which puts static bodies to sleep; forcing it copies even the
            // states that a plain set would refuse to replace.
            copy->forceActivationState(body->getActivationState());
            parts_->objects.push_back(std::move(copy));
        } else {
            std::unique_ptr<btCollisionObject> copy = CopyObject(object);
            world.addCollisionObject(copy.get(), group, mask);
            copy->forceActivationState(object.getActivationState());
            parts_->objects.push_back(std::move(copy));
        }
    }
}

// Defined here because unique_ptr needs the complete Parts to delete it.
BareBulletWorld::~BareBulletWorld() = default;

void BareBulletWorld::Step(float dt) {
    // With zero substeps Bullet advances by dt itself, instead of cutting the time into its own
    // fixed steps and carrying a remainder over.
    parts_->world.stepSimulation(dt, 0);
}

int BareBulletWorld::objects() const {
    return static_cast<int>(parts_->objects.size());
}
