#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <array>

/// Finds the ground under a point: the nearest surface or item within a short cast.
class Raycaster {
public:
    static constexpr int HitsCount = 3;
    static constexpr float CastDistance = 5.0f;
    // Default, CollectedItems and RaycasterOnly.
    static constexpr int LayerMask = 327681;

    Raycaster() = delete;

    // The nearest of the first HitsCount hits along `direction` (normalised here); false with an
    // empty hit when nothing is within CastDistance. One shared buffer serves every call, so
    // the call allocates nothing and is not reentrant.
    static bool GroundRaycast(engine::Vector3 from, engine::Vector3 direction,
                              engine::RaycastHit& hit);

private:
    static std::array<engine::RaycastHit, HitsCount>& RaycastResultBuffer();
};
