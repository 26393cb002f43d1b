#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

struct ColliderRecord;
struct ObjectOwner;

// The two owners' creation indices, then the first contact's shape indices, the older first.
using ManifoldKey = std::tuple<std::uint64_t, std::uint64_t, int, int>;

/// Two colliders by creation index, the older first.
struct PairKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    auto operator<=>(const PairKey&) const = default;
};

/// A contact point from the first collider's side: the normal points out of the second.
struct PairContact {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
};

/// Two colliders touching (or overlapping, with a trigger) after a step.
struct PairState {
    PairKey key;
    Ref<Collider> first;
    Ref<Collider> second;
    Ref<Rigidbody> firstBody;
    Ref<Rigidbody> secondBody;
    Ref<GameObject> firstObject;
    Ref<GameObject> secondObject;
    std::uint64_t firstGeneration = 0;
    std::uint64_t secondGeneration = 0;
    bool trigger = false;
    Vector3 firstVelocity;  // before the step
    Vector3 secondVelocity;
    std::size_t firstContact = 0;  // the pair's points in its table's contacts
    std::size_t contactCount = 0;
};

/// The pairs touching after one step, in key order, with their contact points. Kept while the
/// next step compares with it and while events that read it wait for delivery; then its memory
/// serves a later step.
struct PairTable {
    std::vector<PairState> pairs;
    std::vector<PairContact> contacts;
    int readers = 0;  // undelivered events that point into it
};

/// One contact point (solid pairs) or overlap (triggers) found after a step.
struct PairTouch {
    PairKey key;
    ColliderRecord* first = nullptr;
    ColliderRecord* second = nullptr;
    bool trigger = false;
    bool hasContact = false;
    PairContact contact;
};

enum class PairPhase { Exit, Enter, Stay };

struct PairEvent {
    PairPhase phase = PairPhase::Stay;
    PairTable* table = nullptr;
    std::size_t index = 0;  // into the table's pairs
};

/// One Bullet dynamics world with our pair filter, and the contact pairs of its last step.
class PhysicsWorld {
public:
    explicit PhysicsWorld(std::uint64_t id);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    std::uint64_t id() const { return id_; }
    btDiscreteDynamicsWorld& dynamics() { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }

    // The pairs of earlier steps: the last one's (touching after it) at the back, before it
    // those that undelivered events still read. Spares keep their memory for later steps.
    std::vector<std::unique_ptr<PairTable>> pairTables;
    std::vector<std::unique_ptr<PairTable>> spareTables;
    // Events the steps produced, not yet delivered, and how many deliveries are under way.
    std::vector<PairEvent> pending;
    int dispatching = 0;
    // Trigger overlaps the narrow phase found this step; Bullet must not solve them.
    std::vector<std::pair<ColliderRecord*, ColliderRecord*>> triggerTouches;
    // Scratch of the manifold sort and of the pair collection, kept to reuse their memory.
    std::vector<std::pair<ManifoldKey, btPersistentManifold*>> keyedManifolds;
    std::vector<PairTouch> touches;
    std::vector<bool> stayFlags;

private:
    std::uint64_t id_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

// Contact preparation between Bullet's narrow phase and its solver: takes trigger overlaps out,
// drops points of layer pairs that do not touch, sets the pair's combined material, and puts the
// manifolds in a fixed order so that the same inputs always solve the same way.
void PrepareManifolds(PhysicsWorld& world);
// Whether two collision objects may touch at all.
bool ObjectsMayTouch(const btCollisionObject& a, const btCollisionObject& b);
// What a Bullet object stands for, and the collider a contact point of it belongs to.
const ObjectOwner* OwnerOf(const btCollisionObject* object);
ColliderRecord* ColliderOf(const ObjectOwner* owner, int childIndex);

}  // namespace engine::detail
