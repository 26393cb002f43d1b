#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// Companion of a rigid body for the liquid. The solver never pushes bodies, so a body marked
/// kinematic for particles and any other both stay where physics puts them; the flag is kept
/// for content that sets it.
class FluidRigidbody : public Behaviour {
public:
    FluidRigidbody() = default;
    FluidRigidbody(const FluidRigidbody& other) = default;

    bool kinematicForParticles() const { return kinematicForParticles_; }
    void SetKinematicForParticles(bool value) { kinematicForParticles_ = value; }

private:
    bool kinematicForParticles_ = false;
};

}  // namespace engine
