#pragma once

// Queries over the colliders of one world, on their current poses.

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/RaycastHit.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider;
}

namespace engine::detail {

// Nearest first; one hit per collider.
std::vector<RaycastHit> RaycastWorld(std::uint64_t world, const Ray& ray, float maxDistance,
                                     int mask, Triggers triggers);
// In collider creation order.
std::vector<Collider*> OverlapSphereWorld(std::uint64_t world, Vector3 centre, float radius,
                                          int mask, Triggers triggers);
std::vector<Collider*> OverlapBoxWorld(std::uint64_t world, Vector3 centre, Vector3 halfExtents,
                                       Quaternion orientation, int mask, Triggers triggers);

}  // namespace engine::detail
