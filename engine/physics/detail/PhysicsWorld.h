#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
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
    std::vector<PairContact> contacts;
};

enum class PairPhase { Exit, Enter, Stay };

struct PairEvent {
    PairPhase phase = PairPhase::Stay;
    PairState pair;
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

    // Pairs touching after the last step, and the events that step produced, not yet delivered.
    std::map<PairKey, PairState> touching;
    std::vector<PairEvent> pending;
    // Trigger overlaps the narrow phase found this step; Bullet must not solve them.
    std::vector<std::pair<ColliderRecord*, ColliderRecord*>> triggerTouches;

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

}  // namespace engine::detail
