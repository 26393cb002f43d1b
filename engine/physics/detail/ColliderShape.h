#pragma once

// Collider shapes as plain data: what a collider describes, the same shape with its object's
// scale applied, and that shape placed in the world. Queries and the Bullet shapes both start
// from these, so a ray and a contact see the same size.

#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine::detail {

enum class ShapeKind { None, Box, Sphere, Capsule, ConvexMesh, TriangleMesh };

/// Mesh data as a mesh collider took it in: a convex hull or the plain triangles, in mesh space.
struct CookedMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three indices a face; hull faces wind outwards
    // Convex only: one outward plane per hull face, inside where Dot(normal, p) <= offset.
    std::vector<Vector3> planeNormals;
    std::vector<float> planeOffsets;
    Bounds bounds;
    bool convex = false;
    std::uint64_t serial = 0;  // new for every cooking, so built shapes notice a change
};

/// A collider's shape in its own space, before scale.
struct LocalShape {
    ShapeKind kind = ShapeKind::None;
    Vector3 center;
    Vector3 size = Vector3::one();  // box
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule, end to end
    int direction = 1;              // capsule axis: 0 x, 1 y, 2 z
    const CookedMesh* mesh = nullptr;
};

/// A shape with its object's lossy scale applied, still in the object's rotated frame.
struct ScaledShape {
    ShapeKind kind = ShapeKind::None;
    Vector3 offset;       // where the shape's origin sits, scaled
    Vector3 halfExtents;  // box
    float radius = 0.0f;
    float halfSegment = 0.0f;  // capsule: centre to each end sphere's centre
    int axis = 1;
    Vector3 scale = Vector3::one();  // meshes keep their vertices and scale them on use
    const CookedMesh* mesh = nullptr;
};

/// A scaled shape placed in the world: `position` is the shape's origin, offset applied.
struct WorldShape {
    ScaledShape dims;
    Vector3 position;
    Quaternion rotation;
};

ScaledShape ScaleShape(const LocalShape& shape, Vector3 lossyScale);
WorldShape PlaceShape(const ScaledShape& shape, Vector3 objectPosition, Quaternion objectRotation);

}  // namespace engine::detail
