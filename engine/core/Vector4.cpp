/*
 * Implements the Vector4 operations that rely on square roots or Mathf, plus checked indexing and
 * the narrowing conversions to Vector2 and Vector3. Results are returned as new vectors, apart
 * from the writable index operator, which hands out a component of the object itself. Inputs too
 * short to divide by are caught before the division.
 */
#include "engine/core/Vector4.h"

#include "engine/core/Mathf.h"
#include "engine/core/UsageError.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <string>

namespace engine {

namespace {

// Below this magnitude a vector has no usable direction; normalising it gives zero.
constexpr float NormaliseEpsilon = 1e-5f;

}  // namespace

Vector4::operator Vector2() const {
    return {x, y};
}
// Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6).
Vector4::operator Vector3() const {
    return {x, y, z};
}

float Vector4::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw UsageError("Vector4 index out of range: " + std::to_string(index));
    }
}

// v[3] = 1 writes w through the returned reference, which is valid only as long as the vector
// lives.
float& Vector4::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw UsageError("Vector4 index out of range: " + std::to_string(index));
    }
}

float Vector4::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::normalized() const {
    const float length = magnitude();
    if (length > NormaliseEpsilon) {
        return *this / length;
    }
    return zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).magnitude();
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Returning target itself makes arrival exact instead of subject to rounding, and keeps a zero
    // distance out of the division. A negative step passes on and moves away from the target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
    const float sqrLength = b.sqrMagnitude();
    // Tests the squared length because that is the divisor below.
    if (sqrLength < Mathf::Epsilon) {
        return zero();
    }
    return b * (Dot(a, b) / sqrLength);
}

// Works per component, so the result can mix both inputs and equal neither.
Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

}  // namespace engine
