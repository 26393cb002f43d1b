#pragma once

namespace engine {

struct Vector3;
struct Vector4;

/// A 2D point or direction: screen and UI space, texture coordinates.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Appends z = 0 (and w = 0), as the original engine converts implicitly.
    operator Vector3() const;
    operator Vector4() const;

    // Index 0..1; anything else throws UsageError.
    float operator[](int index) const;
    float& operator[](int index);

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    // Zero vector when the magnitude is 1e-5 or less, never NaN.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY) { *this = {newX, newY}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr float SqrDistance(Vector2 a, Vector2 b) {
        return Vector2{a.x - b.x, a.y - b.y}.sqrMagnitude();
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to 0..1
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Degrees in [0, 180]; 0 when either vector is too short to have a direction.
    static float Angle(Vector2 from, Vector2 to);
    // Angle(from, to), positive counter-clockwise (the sign of the 2D cross product).
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);

    // Hidden friends: a Vector2 and a Vector3 never mix through the implicit conversions.
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    // Component-wise, as the original engine's Vector2 has them.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
    friend constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
    friend constexpr Vector2& operator*=(Vector2& v, float s) { return v = v * s; }
    friend constexpr Vector2& operator/=(Vector2& v, float s) { return v = v / s; }

    // Approximate: a squared distance below 1e-10 counts as equal.
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        return Vector2::SqrDistance(a, b) < 1e-10f;
    }
};

}  // namespace engine
