#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

/// One particle as the buffer calls read and write it. Position and velocity are in the system's
/// simulation space: its own transform's for Local, the world's for World.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;  // scaled seconds; 0 or less is dead
    float startLifetime = 0.0f;
    Color color = Color::white();
    float size = 1.0f;
};

/// A start value: one constant, or a fresh draw between two constants for each particle.
struct ParticleMinMax {
    float min = 0.0f;
    float max = 0.0f;

    constexpr ParticleMinMax() = default;
    // A constant converts, so `main().startSpeed = 2.0f` reads naturally.
    constexpr ParticleMinMax(float value) : min(value), max(value) {}
    constexpr ParticleMinMax(float low, float high) : min(low), max(high) {}

    // The upper constant, which is the only one for a constant value.
    constexpr float constant() const { return max; }
    constexpr bool isConstant() const { return min == max; }
    // Where `t` (0..1) lands between the two constants.
    constexpr float At(float t) const { return min + (max - min) * t; }
};

}  // namespace engine
