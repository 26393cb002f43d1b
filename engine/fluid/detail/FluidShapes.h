#pragma once

// Collider shapes as the fluid solver sees them: placed in the solver's space, with a signed
// distance from their surface (negative inside) and the outward normal there.

#include <optional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider;
}

namespace engine::detail {

/// One solid or trigger shape for a solver step.
struct FluidShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 center;
    Quaternion rotation = Quaternion::identity();
    Vector3 halfExtents;           // box
    float radius = 0.0f;           // sphere, capsule
    Vector3 axis = Vector3::up();  // capsule, unit
    float halfSegment = 0.0f;      // capsule: centre to each end sphere's centre
    int colliderIndex = -1;
    bool isTrigger = false;
    float friction = 0.0f;
};

/// Where a point lies against a shape's surface.
struct ShapeDistance {
    float distance = 0.0f;  // from the surface to the point, negative inside
    Vector3 normal = Vector3::up();
};

// The collider's shape in world space with its object's pose and lossy scale: boxes, spheres
// and capsules exactly, anything else as its world bounds.
FluidShape WorldShapeOf(const Collider& collider);

// The same shape seen from a frame at `origin` turned by `rotation` (unscaled).
FluidShape IntoFrame(const FluidShape& shape, Vector3 origin, Quaternion rotation);

ShapeDistance DistanceTo(const FluidShape& shape, Vector3 point);

}  // namespace engine::detail
