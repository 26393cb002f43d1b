#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/physics/RaycastHit.h"

#include "engine/core/Ray.h"

namespace engine {

/// Whether a query reports trigger colliders.
enum class Triggers { Collide, Ignore };

/// Handle to a physics world: the main one, or a Local3D scene's own. A copy names the same
/// world; once the world is gone, IsValid reads false.
class PhysicsScene {
public:
    PhysicsScene() = default;

    bool IsValid() const;
    // One step of exactly dt, then this world's trigger and collision callbacks.
    void Simulate(float dt) const;
    // Queries limited to this world, as the Physics ones are to the main one.
    std::optional<RaycastHit> Raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      int mask = ~(1 << 2),
                                      Triggers triggers = Triggers::Collide) const;

    std::uint64_t handle() const { return id_; }
    static PhysicsScene FromHandle(std::uint64_t id) { return PhysicsScene(id); }

    friend bool operator==(PhysicsScene a, PhysicsScene b) { return a.id_ == b.id_; }

private:
    explicit PhysicsScene(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

}  // namespace engine
