/*
 * Computes lengths, angles, projections, reflections and clamped moves for Vector3, and defines
 * its conversions where Vector2 and Vector4 are complete types. SignedAngle builds on Angle, and
 * ProjectOnPlane on Project, so an edge case settled in the inner method carries through to the
 * outer one. Projection divides out the length of its normal, whereas reflection expects a normal
 * of length 1.
 */
#include "engine/core/Vector3.h"

#include "engine/core/Mathf.h"
#include "engine/core/UsageError.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

#include <string>

namespace engine {

namespace {

// Below this magnitude a vector has no usable direction; normalising it gives zero.
constexpr float NormaliseEpsilon = 1e-5f;
// Angle gives 0 when |from| * |to| falls below this.
constexpr float AngleEpsilon = 1e-15f;

}  // namespace

Vector3::operator Vector2() const {
    return {x, y};
}
Vector3::operator Vector4() const {
    return {x, y, z, 0.0f};
}

float Vector3::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw UsageError("Vector3 index out of range: " + std::to_string(index));
    }
}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw UsageError("Vector3 index out of range: " + std::to_string(index));
    }
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    if (length > NormaliseEpsilon) {
        return *this / length;
    }
    return zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Handles arrival, including a zero distance that the division below could not take. A
    // negative step must skip the squared comparison: moving from the origin towards (0, 0, 3) by
    // -5 would otherwise pass as 9 <= 25, but instead ends at (0, 0, -5).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < AngleEpsilon) {
        return 0.0f;
    }
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// Only the side that axis points to matters, not its length: from right to up the cross product is
// (0, 0, 1), so forward as axis gives 90 and back gives -90.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    // onNormal is too short to divide by; ProjectOnPlane then returns its vector unchanged.
    if (sqrLength < Mathf::Epsilon) {
        return zero();
    }
    // Dividing by the squared length cancels the length of onNormal: (3, 4, 0) on (0, 2, 0) gives
    // 8 / 4 = 2 times the normal, which is (0, 4, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    return vector - Project(vector, planeNormal);
}

// With the unit normal (0, 1, 0), (1, -1, 0) becomes (1, 1, 0); a normal of (0, 2, 0) would give
// (1, 7, 0).
Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    return vector;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

}  // namespace engine
