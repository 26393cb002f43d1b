#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine::detail {

/// One slot of an emitter's pool. Position and velocity are in the solver's space.
struct FluidParticle {
    Vector3 position;
    Vector3 velocity;
    Color color = Color::white();
    float age = 0.0f;  // scaled seconds since emission
    bool active = false;
};

}  // namespace engine::detail
