#pragma once

#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace engine {

/// An infinite plane: the points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal;  // unit length, or zero when built from a zero normal
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);
    // Through three points, normal = normalise(Cross(b - a, c - a)).
    Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint);
    void Set3Points(Vector3 a, Vector3 b, Vector3 c);
    void Flip();
    Plane flipped() const;
    void Translate(Vector3 translation) { distance += Vector3::Dot(normal, translation); }

    // True when the ray meets the plane in front of its origin; enter is then the distance
    // along the ray. Behind the origin: false with the (negative) distance. Parallel: false
    // with 0.
    bool Raycast(const Ray& ray, float& enter) const;
    Vector3 ClosestPointOnPlane(Vector3 point) const;
    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const;
    bool GetSide(Vector3 point) const;
    bool SameSide(Vector3 a, Vector3 b) const;
};

}  // namespace engine
