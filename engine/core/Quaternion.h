#pragma once

#include "engine/core/Vector3.h"

namespace engine {

/// A rotation. Default-constructed it is the identity; Euler angles are degrees applied Z, X, Y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Euler(x, y, z) = Ry * Rx * Rz: Euler(0, 90, 0) * forward is +X, Euler(90, 0, 0) * forward
    // is -Y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Each angle in [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    // Degrees about axis (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Angle in degrees and unit axis; identity gives 0 about +X.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // The shortest rotation taking from onto to; identity if either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Rotation whose +Z is forward and +Y lies in the plane of forward and up. Identity for a zero
    // forward; when up is parallel to forward, the shortest rotation from +Z onto forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());

    // Shortest arc, t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Component-wise on the shorter arc, then normalised; t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Inverse(Quaternion rotation);
    // Degrees between the two rotations, 0 when they count as equal.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Identity when the magnitude is too small to give a direction.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }

    // (a * b) * v == a * (b * v): b applies first.
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion rotation, Vector3 point);
    // Dot above 0.999999: q and -q, the same rotation, compare unequal.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
};

}  // namespace engine
