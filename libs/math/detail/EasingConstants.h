#pragma once

#include "engine/core/Mathf.h"

namespace Tovik::detail::easing {

inline constexpr float Pi = engine::Mathf::PI;
inline constexpr float HalfPi = 1.5707964f;

inline constexpr float BackOvershoot = 1.70158f;
inline constexpr float BackInOutFactor = 1.525f;

// Period 0.3, shifted by a quarter period, so the wave is at its crest where the decay starts.
inline constexpr float ElasticPeriod = 0.3f;
inline constexpr float ElasticShift = ElasticPeriod / 4.0f;
inline constexpr float ElasticOmega = 2.0f * Pi / ElasticPeriod;

inline constexpr float Bounce = 7.5625f;

/// One arc of the bounce: c * (Bounce * (value - centre)^2 + offset).
struct BounceArc {
    float centre;
    float offset;
};

constexpr BounceArc BounceArcAt(float value) {
    if (value < 1.0f / 2.75f) {
        return {0.0f, 0.0f};
    }
    if (value < 2.0f / 2.75f) {
        return {1.5f / 2.75f, 0.75f};
    }
    if (value < 2.5f / 2.75f) {
        return {2.25f / 2.75f, 0.9375f};
    }
    return {2.625f / 2.75f, 0.984375f};
}

}  // namespace Tovik::detail::easing
