#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"

#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace engine::detail {

/// What one frame of particle motion needs besides the particles.
struct ParticleMotion {
    Vector3 gravity;  // in simulation space, units per second squared
    const ParticleSystem::CollisionModule* collision = nullptr;  // null: no world collision
    const Transform* localSpace = nullptr;  // the system's transform for Local, null for World
};

// Ages, accelerates, moves and (with collision) sweeps every particle against the world, then
// drops the dead ones, keeping the order of the living.
void AdvanceParticles(std::vector<Particle>& particles, const ParticleMotion& motion, float dt);

}  // namespace engine::detail
