/*
 * Resolves a world by id at each call instead of holding a pointer, so a handle can outlive its
 * world: IsValid then gives false and Simulate throws.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/physics/detail/PhysicsQueries.h"
#include "engine/physics/detail/PhysicsState.h"

#include "engine/core/UsageError.h"

namespace engine {

bool PhysicsScene::IsValid() const {
    return id_ != 0 && detail::FindWorld(id_) != nullptr;
}

void PhysicsScene::Simulate(float dt) const {
    detail::PhysicsWorld* world = detail::FindWorld(id_);
    if (world == nullptr) {
        throw UsageError("PhysicsScene::Simulate: the physics scene is gone");
    }
    detail::StepWorld(*world, dt);
    detail::DispatchEvents(*world);
}

std::optional<RaycastHit> PhysicsScene::Raycast(const Ray& ray, float maxDistance, int mask,
                                                Triggers triggers) const {
    // The full hit list is gathered even for one result; it comes nearest first, so the front is
    // the closest hit.
    const std::vector<RaycastHit> hits =
        detail::RaycastWorld(id_, ray, maxDistance, mask, triggers);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

}  // namespace engine
