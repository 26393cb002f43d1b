#pragma once

#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Vector3.h"

namespace engine::detail {

/// Where a particle is born and which way it leaves, in the system's local space.
struct ParticleBirth {
    Vector3 position;
    Vector3 direction;  // unit length
};

// One sample of the shape. Draws: Sphere and Box three, Cone and Circle two; none when the
// shape module is off (a point at the origin leaving along +Z).
ParticleBirth SampleShape(const ParticleSystem::ShapeModule& shape, Random::Generator& random);

// The shape's +Z axis after its rotation: where a particle emitted without the shape goes.
Vector3 ShapeAxis(const ParticleSystem::ShapeModule& shape);

}  // namespace engine::detail
