#pragma once

namespace engine {

struct Vector2;
struct Vector4;

/// A point or direction in world units: +X right, +Y up, +Z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Drops z / appends w = 0, as the original engine converts implicitly.
    operator Vector2() const;
    operator Vector4() const;

    // Index 0..2; anything else throws UsageError.
    float operator[](int index) const;
    float& operator[](int index);

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const;
    // Zero vector when the magnitude is 1e-5 or less, never NaN.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static constexpr float SqrDistance(Vector3 a, Vector3 b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.sqrMagnitude();
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to 0..1
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Degrees in [0, 180]; 0 when either vector is too short to have a direction.
    static float Angle(Vector3 from, Vector3 to);
    // Angle(from, to) with the sign of Dot(axis, Cross(from, to)).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);

    // Hidden friends: a Vector2 and a Vector3 never mix through the implicit conversions.
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    friend constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
    friend constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
    friend constexpr Vector3& operator*=(Vector3& v, float s) { return v = v * s; }
    friend constexpr Vector3& operator/=(Vector3& v, float s) { return v = v / s; }

    // Approximate: a squared distance below 1e-10 counts as equal, so a mover stops on its target.
    friend constexpr bool operator==(Vector3 a, Vector3 b) {
        return Vector3::SqrDistance(a, b) < 1e-10f;
    }
};

}  // namespace engine
