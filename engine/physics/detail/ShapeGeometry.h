#pragma once

// Exact geometry on placed collider shapes, for queries: rays, closest points, containment,
// bounds, and the volume and inertia that set a body's mass distribution.

#include <optional>

#include "engine/physics/detail/ColliderShape.h"

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"

namespace engine::detail {

struct ShapeHit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

// The entry point along a unit direction within maxDistance. A ray that starts inside a closed
// shape does not hit it; triangle meshes are hit only from the front.
std::optional<ShapeHit> RaycastShape(const WorldShape& shape, Vector3 origin, Vector3 direction,
                                     float maxDistance);
// The point itself when inside a closed shape.
Vector3 ClosestPointOnShape(const WorldShape& shape, Vector3 point);
// Strictly inside; always false for triangle meshes, which enclose nothing.
bool ShapeContains(const WorldShape& shape, Vector3 point);
Bounds ShapeBounds(const WorldShape& shape);

float ShapeVolume(const ScaledShape& shape);
// Where the shape's mass centre sits relative to its origin (meshes are off-centre).
Vector3 ShapeMassCentre(const ScaledShape& shape);
// Principal moments about the mass centre, in the shape's axes, for a mass of 1.
Vector3 ShapeUnitInertia(const ScaledShape& shape);

}  // namespace engine::detail
