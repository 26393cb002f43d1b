/*
 * Computes lengths, angles, reflections and clamped moves for Vector2, and defines the checked
 * index operators and the conversions that need the complete Vector3 and Vector4. Results come
 * back as new values; only the writable index operator exposes a component in place. Lengths build
 * on sqrMagnitude, and each division by a length comes after a test that rules out zero.
 */
#include "engine/core/Vector2.h"

#include "engine/core/Mathf.h"
#include "engine/core/UsageError.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <string>

namespace engine {

namespace {

// Below this magnitude a vector has no usable direction; normalising it gives zero.
constexpr float NormaliseEpsilon = 1e-5f;
// Angle gives 0 when |from| * |to| falls below this.
constexpr float AngleEpsilon = 1e-15f;

}  // namespace

Vector2::operator Vector3() const {
    return {x, y, 0.0f};
}
Vector2::operator Vector4() const {
    return {x, y, 0.0f, 0.0f};
}

float Vector2::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw UsageError("Vector2 index out of range: " + std::to_string(index));
    }
}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw UsageError("Vector2 index out of range: " + std::to_string(index));
    }
}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    // Written as greater-than so that a NaN length also fails the test and gives zero.
    if (length > NormaliseEpsilon) {
        return *this / length;
    }
    return zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Comparing squares avoids a root when the target is within reach. Squaring would hide a
    // negative step, hence the sign test: such a step falls through and moves away from the
    // target. From (0, 0) to (3, 4) with step 2, 25 exceeds 4 and the result is (1.2, 1.6).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < AngleEpsilon) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1 or -1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// inNormal must have length 1: (1, -1) against (0, 1) has a dot product of -1 and gives (1, 1).
Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    // A zero vector cannot pass this test, so the division below is by a positive length.
    if (sqrLength > maxLength * maxLength) {
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    return vector;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

}  // namespace engine
