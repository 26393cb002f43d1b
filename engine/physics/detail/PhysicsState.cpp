/*
 * Owns the single physics state and controls the lifetime of its worlds and of the records for
 * colliders, bodies and joints. Registration creates a record and marks the structure dirty,
 * leaving the attachment to Bullet worlds to a later sync. Removal works at once and in a fixed
 * order: Bullet objects are detached first, and only then is the record or world that owns them or
 * is referred to by them destroyed. The main world is stepped in one engine phase and its events
 * are delivered in another, linked by a flag. A world released during its own delivery is parked
 * until that delivery ends.
 */
#include "engine/physics/detail/PhysicsState.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine::detail {
namespace {

// Only the addresses of these two matter, as distinct keys for the two systems; their equal values
// play no part.
const int SystemKey = 0;
const int CallbacksKey = 0;

void StepMainWorld() {
    PhysicsState& state = State();
    if (!state.autoSimulation) {
        return;
    }
    StepWorld(MainWorld(), Time::fixedDeltaTime());
    // Set only after a real step, so the callback phase has nothing to deliver while automatic
    // simulation is off.
    state.mainCallbacksDue = true;
}

void DeliverMainCallbacks() {
    PhysicsState& state = State();
    if (!state.mainCallbacksDue) {
        return;
    }
    // Cleared before the hooks run, so nothing they set in the state is overwritten afterwards.
    state.mainCallbacksDue = false;
    DispatchEvents(MainWorld());
}

void ResetPhysics() {
    PhysicsState& state = State();
    // Bullet objects leave their worlds before either goes.
    for (auto& [order, joint] : state.joints) {
        // Constraints go first because a Bullet constraint refers to the bodies it joins.
        RemoveJoint(*joint);
    }
    for (auto& [order, collider] : state.colliders) {
        DetachCollider(*collider);
    }
    for (auto& [order, body] : state.bodies) {
        RemoveBodyFromWorld(*body);
    }
    state.joints.clear();
    state.colliders.clear();
    state.bodies.clear();
    // A world whose events are being delivered goes once that delivery is over.
    std::vector<std::unique_ptr<PhysicsWorld>> busy = std::move(state.releasedWorlds);
    for (auto& [id, world] : state.worlds) {
        // The delivery loop further up the call stack still uses such a world, so its ownership
        // moves to the parked list before the map is cleared.
        if (world->dispatching > 0) {
            busy.push_back(std::move(world));
        }
    }
    state.worlds.clear();
    // Puts settings such as gravity and the layer table back to their defaults and restarts the id
    // counters. The parked worlds were moved out beforehand, as this assignment would otherwise
    // free them.
    state = PhysicsState{};
    state.releasedWorlds = std::move(busy);
}

}  // namespace

PhysicsState& State() {
    // Built on the first call, so it does not depend on the initialisation order of other globals.
    static PhysicsState state;
    return state;
}

void EnsurePhysicsSystems() {
    PhysicsState& state = State();
    if (state.systemsPlugged) {
        return;
    }
    // The reset clears the flag, so the next engine run plugs them in again.
    EnsureSystem(&SystemKey, Phase::FixedPhysics, &StepMainWorld, &ResetPhysics);
    // Registered without a reset function, as ResetPhysics already comes with the step system and
    // clears the state of both.
    EnsureSystem(&CallbacksKey, Phase::FixedCallbacks, &DeliverMainCallbacks);
    state.systemsPlugged = true;
}

PhysicsWorld& MainWorld() {
    EnsurePhysicsSystems();
    PhysicsState& state = State();
    // Zero means no main world yet, since ids start at 1. The id is not fixed: if two local worlds
    // were created first and took 1 and 2, the main world gets 3.
    if (state.mainWorld == 0) {
        state.mainWorld = state.nextWorldId++;
        state.worlds[state.mainWorld] = std::make_unique<PhysicsWorld>(state.mainWorld);
    }
    return *state.worlds.at(state.mainWorld);
}

// Looks only among current worlds: a released one is no longer found by id, even while it is
// parked for a delivery.
PhysicsWorld* FindWorld(std::uint64_t id) {
    PhysicsState& state = State();
    const auto it = state.worlds.find(id);
    return it == state.worlds.end() ? nullptr : it->second.get();
}

bool WorldExists(std::uint64_t id) {
    return FindWorld(id) != nullptr;
}

// Only the main world is stepped by StepMainWorld, so a world made here does not advance with it.
std::uint64_t CreateLocalWorld() {
    EnsurePhysicsSystems();
    PhysicsState& state = State();
    const std::uint64_t id = state.nextWorldId++;
    state.worlds[id] = std::make_unique<PhysicsWorld>(id);
    return id;
}

void ReleaseWorld(std::uint64_t id) {
    PhysicsState& state = State();
    PhysicsWorld* world = FindWorld(id);
    if (world == nullptr) {
        return;
    }
    for (auto& [order, joint] : state.joints) {
        if (joint->world == world) {
            RemoveJoint(*joint);
        }
    }
    for (auto& [order, collider] : state.colliders) {
        if (collider->world == world) {
            DetachCollider(*collider);
        }
    }
    for (auto& [order, body] : state.bodies) {
        if (body->world == world) {
            RemoveBodyFromWorld(*body);
            // The record outlives the world because its component is still registered. The pointer
            // must not dangle, and the rebuild flag has the body set up anew.
            body->world = nullptr;
            body->needsRebuild = true;
        }
    }
    const auto it = state.worlds.find(id);
    // Moving the owner out leaves an empty map entry, so the erase below removes the id without
    // freeing the world under its running delivery.
    if (world->dispatching > 0) {
        state.releasedWorlds.push_back(std::move(it->second));
    }
    state.worlds.erase(it);
    state.structureDirty = true;
}

void ForgetIfReleased(PhysicsWorld& world) {
    PhysicsState& state = State();
    // Deliveries can nest, so the count must be back at zero; an inner one that ends must not free
    // the world the outer one still uses.
    if (world.dispatching > 0) {
        return;
    }
    // Matched by address. A world that was never released is not in this list and stays untouched.
    std::erase_if(state.releasedWorlds, [&](const std::unique_ptr<PhysicsWorld>& released) {
        return released.get() == &world;
    });
}

PhysicsWorld* WorldForScene(Scene* scene) {
    if (scene == nullptr) {
        return nullptr;
    }
    // Scenes in other modes share the main world, which is created here if needed. A local scene
    // gets null once its world has been released.
    if (scene->physicsMode() != PhysicsMode::Local3D) {
        return &MainWorld();
    }
    return FindWorld(scene->physicsScene().handle());
}

void MarkStructureDirty() {
    State().structureDirty = true;
}

void RegisterCollider(Collider& collider) {
    EnsurePhysicsSystems();
    PhysicsState& state = State();
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->order = collider.creationIndex();
    // A fresh number for each registration, while the creation index stays with the component.
    record->generation = state.nextGeneration++;
    // The key is read safely although the record is being moved: std::move is only a cast, and the
    // pointer changes hands in the assignment itself.
    state.colliders[record->order] = std::move(record);
    state.structureDirty = true;
}

void UnregisterCollider(const Collider& collider) {
    PhysicsState& state = State();
    const auto it = state.colliders.find(collider.creationIndex());
    if (it == state.colliders.end()) {
        return;
    }
    // The record owns Bullet objects that a world may still point to, so they are detached before
    // the erase destroys them.
    DetachCollider(*it->second);
    state.colliders.erase(it);
    state.structureDirty = true;
}

// Creates the Bullet body at once, around an empty compound shape, but does not add it to a world.
// The record starts with needsRebuild set and inWorld clear, which leaves the rest to the
// structure sync.
void RegisterBody(Rigidbody& body) {
    EnsurePhysicsSystems();
    PhysicsState& state = State();
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &body;
    record->order = body.creationIndex();
    // The owner lives inside the heap record, so its address, also used as the Bullet user
    // pointer, stays valid when the unique_ptr moves into the map.
    record->owner.body = record.get();
    record->owner.order = record->order;
    // False turns off the compound's internal bounding tree for its children.
    record->compound = std::make_unique<btCompoundShape>(false);
    const Transform& transform = body.transform();
    record->lastPosition = transform.position();
    record->lastRotation = transform.rotation();
    record->lastStamp = transform.poseStamp();
    btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, record->compound.get());
    record->body = std::make_unique<btRigidBody>(info);
    record->body->setUserPointer(&record->owner);
    // Without a motion state the body would start at the origin, so the pose is set by hand. No
    // collider has shifted the mass centre yet, so it coincides with the transform's position.
    record->body->setCenterOfMassTransform(ToBullet(record->lastPosition, record->lastRotation));
    record->world = WorldForScene(body.gameObject().scene());
    state.bodies[record->order] = std::move(record);
    state.structureDirty = true;
}

void UnregisterBody(const Rigidbody& body) {
    PhysicsState& state = State();
    const auto it = state.bodies.find(body.creationIndex());
    if (it == state.bodies.end()) {
        return;
    }
    // The map still owns the record, so this pointer is good until the erase. Joints and colliders
    // hold the same raw pointer and have to be released from it before then.
    BodyRecord* record = it->second.get();
    for (auto& [order, joint] : state.joints) {
        if (joint->own == record || joint->connected == record) {
            RemoveJoint(*joint);
        }
    }
    for (auto& [order, collider] : state.colliders) {
        if (collider->body == record) {
            // Only detached, not unregistered: the colliders keep their records, and the dirty
            // flag lets the next sync place them again without this body.
            DetachCollider(*collider);
        }
    }
    RemoveBodyFromWorld(*record);
    state.bodies.erase(it);
    state.structureDirty = true;
}

// Stores only the record; its constraint stays empty and built stays false until the joint is
// synced.
void RegisterJoint(Joint& joint) {
    EnsurePhysicsSystems();
    PhysicsState& state = State();
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    record->order = joint.creationIndex();
    state.joints[record->order] = std::move(record);
    state.structureDirty = true;
}

void UnregisterJoint(const Joint& joint) {
    PhysicsState& state = State();
    const auto it = state.joints.find(joint.creationIndex());
    if (it == state.joints.end()) {
        return;
    }
    // The constraint is taken down while its record still exists, since the record owns it.
    RemoveJoint(*it->second);
    state.joints.erase(it);
}

// Null means the collider is not registered. Otherwise the pointer holds until unregistration or a
// reset, as other insertions into the map do not move the record; the two lookups below work the
// same way.
ColliderRecord* FindCollider(const Collider& collider) {
    PhysicsState& state = State();
    const auto it = state.colliders.find(collider.creationIndex());
    return it == state.colliders.end() ? nullptr : it->second.get();
}

BodyRecord* FindBody(const Rigidbody& body) {
    PhysicsState& state = State();
    const auto it = state.bodies.find(body.creationIndex());
    return it == state.bodies.end() ? nullptr : it->second.get();
}

JointRecord* FindJoint(const Joint& joint) {
    PhysicsState& state = State();
    const auto it = state.joints.find(joint.creationIndex());
    return it == state.joints.end() ? nullptr : it->second.get();
}

}  // namespace engine::detail
