#pragma once

// The physics facility's shared state: settings, worlds and the records of registered
// components, with the operations that keep Bullet in step with the components.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/detail/PhysicsRecords.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorlds.h"

#include "engine/core/Vector3.h"

namespace engine {
class Scene;
class Collider;
class Rigidbody;
class Joint;
}  // namespace engine

namespace engine::detail {

struct PhysicsState {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool autoSimulation = true;
    // Bit b of touches[a]: layers a and b touch and trigger each other.
    std::array<std::uint32_t, 32> touches = AllTouching();
    bool systemsPlugged = false;
    bool refilterAll = false;
    bool structureDirty = true;
    bool mainCallbacksDue = false;
    std::uint64_t nextWorldId = 1;
    std::uint64_t mainWorld = 0;
    std::uint64_t nextGeneration = 1;
    std::uint64_t nextMeshSerial = 1;
    std::map<std::uint64_t, std::unique_ptr<PhysicsWorld>> worlds;
    // Worlds released while their events were being delivered; freed once that is over.
    std::vector<std::unique_ptr<PhysicsWorld>> releasedWorlds;
    // Keyed by component creation index, so walks go in creation order.
    std::map<std::uint64_t, std::unique_ptr<ColliderRecord>> colliders;
    std::map<std::uint64_t, std::unique_ptr<BodyRecord>> bodies;
    std::map<std::uint64_t, std::unique_ptr<JointRecord>> joints;

    static std::array<std::uint32_t, 32> AllTouching() {
        std::array<std::uint32_t, 32> all{};
        all.fill(~0u);
        return all;
    }
};

PhysicsState& State();
// Plugs the main world's step and callbacks into the frame; called by every entry point.
void EnsurePhysicsSystems();

// Worlds
PhysicsWorld& MainWorld();
PhysicsWorld* FindWorld(std::uint64_t id);
// The world a scene's objects simulate in; nullptr for templates.
PhysicsWorld* WorldForScene(Scene* scene);

// Registration, from the components' enable and disable hooks.
void RegisterCollider(Collider& collider);
void UnregisterCollider(const Collider& collider);
void RegisterBody(Rigidbody& body);
void UnregisterBody(const Rigidbody& body);
void RegisterJoint(Joint& joint);
void UnregisterJoint(const Joint& joint);
ColliderRecord* FindCollider(const Collider& collider);
BodyRecord* FindBody(const Rigidbody& body);
JointRecord* FindJoint(const Joint& joint);
void MarkStructureDirty();

// Keeping Bullet in step (PhysicsSync.cpp).
void DetachCollider(ColliderRecord& record);
void RemoveBodyFromWorld(BodyRecord& record);
void RemoveJoint(JointRecord& record);
// Shapes, bodies and worlds after registrations, hierarchy and setting changes.
void SyncStructure();
void SyncStructureIfDirty();
// Bodies and static colliders after transform writes.
void SyncPoses();
void TeleportBody(BodyRecord& record, Vector3 position, Quaternion rotation);
// The object's pose of a body from Bullet's mass-centre pose.
void BodyPose(const BodyRecord& record, Vector3& position, Quaternion& rotation);
btTransform MassCentreTransform(const BodyRecord& record, Vector3 position, Quaternion rotation);

// Joints (PhysicsJoints.cpp).
void SyncJoints();
void ApplyJointForces(PhysicsWorld& world, float dt);
float HingeAngleDegrees(const JointRecord& record);
float HingeVelocityDegrees(const JointRecord& record);

// Stepping (PhysicsStep.cpp): one Bullet step of exactly dt, poses written back, pairs found.
void StepWorld(PhysicsWorld& world, float dt);

// Contact pairs (PhysicsPairs.cpp): found after a step, delivered to the hooks later.
void CollectPairs(PhysicsWorld& world);
void DispatchEvents(PhysicsWorld& world);
// Frees a world released during its own delivery, once no delivery is under way; the world must
// not be used after.
void ForgetIfReleased(PhysicsWorld& world);

}  // namespace engine::detail
