/*
 * Builds planes and answers distance, side and ray queries. The queries rely on a unit normal, so
 * the constructors and setters normalise it first.
 */
#include "engine/core/Plane.h"

#include "engine/core/Mathf.h"

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint) {
    SetNormalAndPosition(inNormal, inPoint);
}

// d is not rescaled with the normal, so it must already fit the unit-length one.
Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

void Plane::SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
    normal = inNormal.normalized();
    distance = -Vector3::Dot(normal, inPoint);
}

void Plane::Set3Points(Vector3 a, Vector3 b, Vector3 c) {
    // Swapping b and c reverses the normal; points on one line give a zero normal.
    normal = Vector3::Cross(b - a, c - a).normalized();
    distance = -Vector3::Dot(normal, a);
}

void Plane::Flip() {
    normal = -normal;
    distance = -distance;
}

Plane Plane::flipped() const {
    Plane result = *this;
    result.Flip();
    return result;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    // With normal +Y and distance 0, a ray from (0, 5, 0) along -Y has along = -1 and toPlane =
    // -5, so enter = 5.
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const {
    return point - normal * GetDistanceToPoint(point);
}

float Plane::GetDistanceToPoint(Vector3 point) const {
    return Vector3::Dot(normal, point) + distance;
}

bool Plane::GetSide(Vector3 point) const {
    // A point exactly on the plane counts as the negative side, also in SameSide.
    return GetDistanceToPoint(point) > 0.0f;
}

bool Plane::SameSide(Vector3 a, Vector3 b) const {
    return GetSide(a) == GetSide(b);
}

}  // namespace engine
