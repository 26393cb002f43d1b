/*
 * Picks a spawn point by adding a random offset per axis to the object's world position, so its
 * rotation and scale don't affect the box.
 */
#include "game/items/ItemsGeneratorSquareDistribution.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

engine::Vector3 ItemsGeneratorSquareDistribution::GetPosition() {
    const engine::Vector3 e = _distributionExtents;
    // Separate statements fix the draw order.
    const float x = engine::Random::Range(-e.x, e.x);
    const float y = engine::Random::Range(-e.y, e.y);
    const float z = engine::Random::Range(-e.z, e.z);
    return transform().position() + engine::Vector3{x, y, z};
}
