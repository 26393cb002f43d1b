/*
 * Creates, converts and blends rotations, using glm for products, slerp and matrix conversion.
 * Degrees are turned into radians on the way in and back on the way out. Most results pass through
 * normalized(), which stops rounding drift from building up and falls back to identity when no
 * direction is left. Degenerate input such as a zero axis is caught before it reaches a division
 * or a glm call that expects unit vectors.
 */
#include "engine/core/Quaternion.h"

#include "engine/core/Mathf.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace engine {

namespace {

// This glm constructor takes w first, while the engine's struct stores it last; mixing the two
// orders would silently give another rotation.
glm::quat ToGlm(Quaternion q) {
    return glm::quat(q.w, q.x, q.y, q.z);
}
Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

// Below this, cos(x) of the decomposition is treated as zero (x = +-90, gimbal lock).
constexpr float GimbalEpsilon = 1e-6f;

float WrapDegrees(float degrees) {
    // floor rounds towards minus infinity, so negative angles wrap upwards: -90 gives -90 + 360 =
    // 270, and 450 gives 90.
    float wrapped = degrees - std::floor(degrees / 360.0f) * 360.0f;
    // Rounding can land exactly on 360 for a tiny negative input.
    if (wrapped >= 360.0f || wrapped < 0.0f) {
        wrapped = 0.0f;
    }
    return wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const glm::quat ry = glm::angleAxis(y * Mathf::Deg2Rad, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat rx = glm::angleAxis(x * Mathf::Deg2Rad, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat rz = glm::angleAxis(z * Mathf::Deg2Rad, glm::vec3(0.0f, 0.0f, 1.0f));
    return FromGlm(ry * rx * rz);
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Entries of the rotation matrix R = Ry * Rx * Rz that the decomposition needs.
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    // This is the absolute value of cos(x), so angleX falls in -90..90 before wrapping. Other
    // inputs come back as an equivalent triple: Euler(120, 0, 0) reads as about (60, 180, 180).
    const float cosX = std::sqrt(m02 * m02 + m22 * m22);
    const float angleX = std::atan2(-m12, cosX);
    float angleY = 0.0f;
    float angleZ = 0.0f;
    if (cosX > GimbalEpsilon) {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    } else {
        // Only y - z (x = 90) or y + z (x = -90) is defined; put it all in y.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
        // Here m00 and m01 hold the cosine and sine of the combined angle, the sine negated for x
        // = -90. Euler(90, 30, 10) comes back as about (90, 20, 0).
        angleY = m12 < 0.0f ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    }
    return {WrapDegrees(angleX * Mathf::Rad2Deg), WrapDegrees(angleY * Mathf::Rad2Deg),
            WrapDegrees(angleZ * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    if (unit.sqrMagnitude() == 0.0f) {
        return identity();
    }
    return FromGlm(glm::angleAxis(angle * Mathf::Deg2Rad, ToGlm(unit)));
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    // q and -q are the same rotation; choosing the one with w >= 0 keeps the angle in 0..180. A
    // turn of 270 about +Y reads as 90 about -Y.
    const Quaternion q = w < 0.0f ? Quaternion{-x, -y, -z, -w}.normalized() : normalized();
    angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float sinHalf = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    // Near zero rotation the axis would come from dividing by almost nothing, so a fixed one is
    // reported.
    if (sinHalf < 1e-6f) {
        axis = Vector3::right();
        angle = 0.0f;
        return;
    }
    axis = Vector3{q.x, q.y, q.z} / sinHalf;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) {
        return identity();
    }
    const float cosine = Vector3::Dot(a, b);
    // For opposite vectors both the cross product and 1 + cosine shrink to zero, so the half-angle
    // form below has nothing to normalise.
    if (cosine < -0.999999f) {
        // Opposite: any axis perpendicular to from will do; prefer one in the XZ plane.
        Vector3 axis = Vector3::Cross(Vector3::up(), a);
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::right(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    // The cross product has length sin and the last component is 1 + cos, in the same ratio as the
    // sine and cosine of the half angle. At 90 degrees that is 1 and 1, normalised to 0.707 each.
    const Vector3 axis = Vector3::Cross(a, b);
    // Half-angle form: (axis, 1 + cos) normalised.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity();
    }
    const Vector3 right = Vector3::Cross(up, f).normalized();
    // The cross product vanishes when up is zero or parallel to forward, so up cannot settle the
    // roll.
    if (right.sqrMagnitude() == 0.0f) {
        return FromToRotation(Vector3::forward(), f);
    }
    // f and right are perpendicular unit vectors, so this needs no normalising and the basis is a
    // pure rotation, as quat_cast requires.
    const Vector3 trueUp = Vector3::Cross(f, right);
    const glm::mat3 basis(ToGlm(right), ToGlm(trueUp), ToGlm(f));
    return FromGlm(glm::quat_cast(basis)).normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    // glm::slerp takes the short way round.
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)).normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Negating b when the dot is negative picks its equivalent on the near side. Without it,
    // blending q with -q halfway would cancel to zero.
    const float side = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s = 1.0f - t;
    const Quaternion blend{s * a.x + t * side * b.x, s * a.y + t * side * b.y,
                           s * a.z + t * side * b.z, s * a.w + t * side * b.w};
    return blend.normalized();
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    return FromGlm(glm::inverse(ToGlm(rotation)));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The dot is the cosine of half the angle between them, and Abs makes q and -q count as equal.
    // The cutoff below reports gaps under about 0.16 degrees as 0.
    const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (cosine > 0.999999f) {
        return 0.0f;
    }
    return std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero and snaps onto the target once Angle calls the two equal.
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a step of 30, t is 1/3; Min stops a larger step from overshooting.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < Mathf::Epsilon) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
    // glm does not normalise here, so rotation should have unit length to preserve the point's
    // distance from the origin.
    return FromGlm(ToGlm(rotation) * ToGlm(point));
}

}  // namespace engine
