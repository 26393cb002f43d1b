#pragma once

#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace engine {

/// An axis-aligned box as a centre and half-size. Note the fields: Bounds{c, e} takes extents;
/// use FromCenterSize for a full size.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size on each axis

    static constexpr Bounds FromCenterSize(Vector3 center, Vector3 size) {
        return {center, size * 0.5f};
    }
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetSize(Vector3 value) { extents = value * 0.5f; }
    void SetMinMax(Vector3 min, Vector3 max);

    // Inclusive of the faces.
    bool Contains(Vector3 point) const;
    // Grows to include the point or box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);
    void Expand(Vector3 amount);
    // Inclusive: boxes that share a face intersect.
    bool Intersects(const Bounds& other) const;
    // The point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;
    // Slab test. True when the ray hits the box; distance is 0 from inside, otherwise the
    // distance to the entry face.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
