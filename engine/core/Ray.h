#pragma once

#include "engine/core/Vector3.h"

namespace engine {

/// A half-line from origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length, or zero when built from a zero direction

    Ray() = default;
    Ray(Vector3 rayOrigin, Vector3 rayDirection)
        : origin(rayOrigin), direction(rayDirection.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
