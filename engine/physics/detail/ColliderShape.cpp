/*
 * Turns a collider's own description into a world shape in two steps: ScaleShape applies the
 * object's lossy scale, then PlaceShape adds its position and rotation. Neither keeps state, and
 * the scaled result doesn't depend on where the object is.
 */
#include "engine/physics/detail/ColliderShape.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine::detail {

ScaledShape ScaleShape(const LocalShape& shape, Vector3 lossyScale) {
    // Sizes use the scale without its sign, so a mirrored object keeps positive extents; the
    // offset below keeps the sign, so the centre moves to the mirrored side.
    const Vector3 s{std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    ScaledShape result;
    result.kind = shape.kind;
    result.offset = Vector3::Scale(shape.center, lossyScale);
    result.scale = lossyScale;
    result.mesh = shape.mesh;
    switch (shape.kind) {
        case ShapeKind::Box: {
            const Vector3 size = Vector3::Scale(shape.size, s);
            result.halfExtents = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f,
                                  std::fabs(size.z) * 0.5f};
            break;
        }
        case ShapeKind::Sphere:
            // A sphere stays round: the largest axis of the scale wins.
            result.radius = std::fabs(shape.radius) * Mathf::Max(s.x, Mathf::Max(s.y, s.z));
            break;
        case ShapeKind::Capsule: {
            // A direction outside 0 to 2 falls back to y.
            const int axis = shape.direction < 0 || shape.direction > 2 ? 1 : shape.direction;
            const float across = Mathf::Max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            result.axis = axis;
            result.radius = std::fabs(shape.radius) * across;
            // Height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5; a capsule shorter than its
            // diameter stops at 0 and becomes a sphere.
            result.halfSegment =
                Mathf::Max(0.0f, std::fabs(shape.height) * s[axis] * 0.5f - result.radius);
            break;
        }
        case ShapeKind::ConvexMesh:
        case ShapeKind::TriangleMesh:
            // Mesh vertices carry their own placement; a mesh collider has no centre.
            result.offset = Vector3::zero();
            break;
        case ShapeKind::None:
            break;
    }
    return result;
}

WorldShape PlaceShape(const ScaledShape& shape, Vector3 objectPosition, Quaternion objectRotation) {
    return {shape, objectPosition + objectRotation * shape.offset, objectRotation};
}

}  // namespace engine::detail
