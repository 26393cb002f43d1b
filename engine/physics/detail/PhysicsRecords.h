#pragma once

// What the physics worlds keep for each registered component: the Bullet objects made for it and
// what they were built from, so a step can tell what changed.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderShape.h"

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
class Collider;
class Joint;
}  // namespace engine

namespace engine::detail {

class PhysicsWorld;
struct BodyRecord;
struct ColliderRecord;

/// What a Bullet collision object stands for; the object's user pointer points here.
struct ObjectOwner {
    BodyRecord* body = nullptr;          // the body the object moves with, if any
    ColliderRecord* collider = nullptr;  // set on a collider's own object (static or trigger)
    std::uint32_t layerBits = 0;         // layers of the colliders in the object
    std::uint32_t touchesLayers = 0;     // layers those colliders may touch
    bool isTrigger = false;
    std::uint64_t order = 0;  // creation index, for a stable order of contacts
};

/// A Bullet shape and the storage it points into.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    ScaledShape dims;
};

/// Everything a collider's Bullet shape and placement depend on, compared bit for bit.
struct ColliderSignature {
    LocalShape shape;
    std::uint64_t meshSerial = 0;
    Vector3 lossyScale;
    bool isTrigger = false;
    InstanceId body = 0;   // 0 for a static collider
    Vector3 offsetInBody;  // the collider object's origin in the body's frame
    Quaternion rotationInBody;

    bool operator==(const ColliderSignature& other) const;
};

struct ColliderRecord {
    Collider* collider = nullptr;  // unregistered before it is freed
    std::uint64_t order = 0;       // creation index
    std::uint64_t generation = 0;  // bumped on every enable, so a re-enable is a new contact
    bool attached = false;         // has Bullet objects now
    BodyRecord* body = nullptr;
    PhysicsWorld* world = nullptr;
    int childIndex = -1;  // place in the body's compound shape
    int layer = 0;
    ColliderSignature signature;
    BuiltShape shape;
    std::unique_ptr<btCollisionObject> object;  // own object: static collider or trigger
    ObjectOwner owner;
    btTransform inBody = btTransform::getIdentity();  // in the body's mass-centre frame
    Vector3 lastPosition;                             // static colliders: the pose Bullet has
    Quaternion lastRotation;
    bool warnedConcave = false;
    std::uint64_t syncedAt = 0;  // the transform stamp when the structure pass last looked
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;  // unregistered before it is freed
    std::uint64_t order = 0;
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    ObjectOwner owner;
    std::vector<ColliderRecord*> solids;  // compound children, in collider order
    std::vector<ColliderRecord*> triggers;
    bool inWorld = false;
    bool needsRebuild = true;
    bool needsRefilter = false;
    int depth = 0;                  // in the hierarchy; parents write their pose first
    std::uint64_t buildSerial = 0;  // bumped by every rebuild; joints rebuild with it
    Vector3 centerOfMass;           // in the body's frame
    std::uint64_t syncedAt = 0;     // the transform stamp when the structure pass last looked

    // Settings the Bullet body was built with.
    bool kinematic = false;
    bool detectCollisions = true;
    float mass = 1.0f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode mode = CollisionDetectionMode::Discrete;
    std::optional<Vector3> customCenterOfMass;

    // The transform's world pose as last read back after physics wrote it, and its stamp then.
    Vector3 lastPosition;
    Quaternion lastRotation;
    std::uint64_t lastStamp = 0;

    // Pending until the body's next step.
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    Vector3 angularAcceleration;
    bool movedThisStep = false;
    Vector3 velocityBeforeStep;
};

struct JointRecord {
    Joint* joint = nullptr;  // unregistered before it is freed
    std::uint64_t order = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    PhysicsWorld* world = nullptr;
    BodyRecord* own = nullptr;
    BodyRecord* connected = nullptr;
    std::uint64_t builtRevision = 0;  // the joint's settings revision the constraint reflects
    std::uint64_t ownSerial = 0;
    std::uint64_t connectedSerial = 0;
    bool built = false;
    // The joint's rest pose: the own body's rotation seen from the connected one, kept across
    // rebuilds so the angle does not jump back to zero.
    std::optional<btQuaternion> reference;
    std::uint64_t referenceRevision = 0;
    // Joint frames in each body's mass-centre frame (the world's without a connected body).
    btTransform frameInOwn = btTransform::getIdentity();
    btTransform frameInConnected = btTransform::getIdentity();
};

}  // namespace engine::detail
