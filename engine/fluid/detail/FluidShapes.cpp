/*
 * Turns physics colliders into plain shapes and measures points against them. WorldShapeOf bakes
 * the object's scale into the sizes, IntoFrame then moves the shape rigidly into another frame,
 * and DistanceTo picks the formula by kind. Point and shape must be in the same frame when they
 * are compared. Spheres and capsules share one formula, since both are a radius around a nearest
 * core point.
 */
#include "engine/fluid/detail/FluidShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bounds.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::detail {
namespace {

constexpr float Tiny = 1e-6f;

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float Largest(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}

Vector3 AxisVector(int axis) {
    switch (axis) {
        case 0:
            return Vector3::right();
        case 2:
            return Vector3::forward();
        default:
            return Vector3::up();
    }
}

// Any unit vector at right angles to `axis`, for a point that sits exactly on it.
Vector3 Perpendicular(Vector3 axis) {
    // The cross product needs a second vector well away from parallel. Right serves until the axis
    // leans strongly along x, where up takes over.
    const Vector3 other = std::fabs(axis.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Cross(axis, other).normalized();
}

ShapeDistance BoxDistance(const FluidShape& box, Vector3 point) {
    // The point is turned into the box's own axes, so q holds its signed distance past each pair
    // of faces. With half extents of 1, local (2, 0.5, 0) gives q = (1, -0.5, -1), so the distance
    // is 1 along +x.
    const Vector3 local = Quaternion::Inverse(box.rotation) * (point - box.center);
    const Vector3 q = Abs(local) - box.halfExtents;
    const Vector3 out = Vector3::Max(q, Vector3::zero());
    const float outside = out.magnitude();
    Vector3 normal;
    float distance = 0.0f;
    if (outside > Tiny) {
        normal = Vector3{std::copysign(out.x, local.x), std::copysign(out.y, local.y),
                         std::copysign(out.z, local.z)} /
                 outside;
        distance = outside;
    } else {
        // Inside: the nearest face decides.
        int axis = 0;
        // The least negative entry marks the nearest face: q = (-0.8, -0.1, -1) picks y and a
        // distance of -0.1. Ties keep the lower axis.
        for (int i = 1; i < 3; ++i) {
            if (q[i] > q[axis]) {
                axis = i;
            }
        }
        normal = AxisVector(axis) * (local[axis] < 0.0f ? -1.0f : 1.0f);
        distance = q[axis];
    }
    return {distance, box.rotation * normal};
}

ShapeDistance RoundDistance(Vector3 point, Vector3 core, float radius, Vector3 fallback) {
    const Vector3 offset = point - core;
    const float length = offset.magnitude();
    // On the core itself the offset has no direction, so the caller's fallback stands in and the
    // distance is about -radius.
    const Vector3 normal = length > Tiny ? offset / length : fallback;
    return {length - radius, normal};
}

}  // namespace

// Sizes are made non-negative, so mirrored objects measure like unmirrored ones. The collider
// index and friction keep their defaults here.
FluidShape WorldShapeOf(const Collider& collider) {
    const Transform& transform = collider.transform();
    const Vector3 scale = Abs(transform.lossyScale());
    FluidShape shape;
    shape.rotation = transform.rotation();
    shape.isTrigger = collider.isTrigger();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        shape.kind = FluidShape::Kind::Box;
        shape.center = transform.TransformPoint(box->center());
        shape.halfExtents = Abs(Vector3::Scale(box->size(), scale)) * 0.5f;
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        shape.kind = FluidShape::Kind::Sphere;
        shape.center = transform.TransformPoint(sphere->center());
        // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 at
        // scale (1, 2, 3) becomes 1.5.
        shape.radius = std::fabs(sphere->radius()) * Largest(scale);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const int axis = std::clamp(capsule->direction(), 0, 2);
        float across = 0.0f;
        for (int i = 0; i < 3; ++i) {
            if (i != axis) {
                across = std::max(across, scale[i]);
            }
        }
        shape.kind = FluidShape::Kind::Capsule;
        shape.center = transform.TransformPoint(capsule->center());
        shape.radius = std::fabs(capsule->radius()) * across;
        shape.axis = (shape.rotation * AxisVector(axis)).normalized();
        // The height includes both end caps, so the radius comes off its half: height 2, radius
        // 0.5 and scale (1, 3, 2) along y give radius 1 and half segment 2. A capsule shorter than
        // its caps becomes a sphere; a negative value would break the clamp in DistanceTo.
        shape.halfSegment =
            std::max(0.0f, std::fabs(capsule->height()) * scale[axis] * 0.5f - shape.radius);
    } else {
        const Bounds bounds = collider.bounds();
        shape.kind = FluidShape::Kind::Box;
        shape.center = bounds.center;
        // World bounds are aligned to the world axes, so the object's rotation set above must not
        // apply.
        shape.rotation = Quaternion::identity();
        shape.halfExtents = Abs(bounds.extents);
    }
    return shape;
}

FluidShape IntoFrame(const FluidShape& shape, Vector3 origin, Quaternion rotation) {
    const Quaternion inverse = Quaternion::Inverse(rotation);
    FluidShape placed = shape;
    // Only the centre is a position and loses the origin; rotation and axis are just turned. Sizes
    // carry over because the frame has no scale.
    placed.center = inverse * (shape.center - origin);
    placed.rotation = inverse * shape.rotation;
    placed.axis = inverse * shape.axis;
    return placed;
}

ShapeDistance DistanceTo(const FluidShape& shape, Vector3 point) {
    switch (shape.kind) {
        case FluidShape::Kind::Box:
            return BoxDistance(shape, point);
        case FluidShape::Kind::Sphere:
            return RoundDistance(point, shape.center, shape.radius, Vector3::up());
        case FluidShape::Kind::Capsule: {
            // Nearest point on the core segment, as an offset from the centre: with a half segment
            // of 2, a point 5 along the axis is measured from the end at 2.
            const float along = std::clamp(Vector3::Dot(point - shape.center, shape.axis),
                                           -shape.halfSegment, shape.halfSegment);
            return RoundDistance(point, shape.center + shape.axis * along, shape.radius,
                                 Perpendicular(shape.axis));
        }
    }
    return {};
}

}  // namespace engine::detail
