/*
 * Plain value type whose arithmetic works component by component on four floats passed by value.
 * What needs only these members is defined inline here; the conversions, indexing and clamped
 * helpers are only declared. The compound operators build on the binary ones, and equality goes
 * through subtraction and sqrMagnitude, so a change to those spreads to them.
 */
#pragma once

namespace engine {

// Forward declarations suffice because the conversions are only declared here; code that calls one
// needs the complete type.
struct Vector2;
struct Vector3;

/// Four floats: homogeneous points, matrix columns, packed shader parameters.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Drop the trailing components, as the original engine converts implicitly.
    operator Vector2() const;
    operator Vector3() const;

    // Index 0..3; anything else throws UsageError.
    float operator[](int index) const;
    float& operator[](int index);

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const;
    // Zero vector when the magnitude is 1e-5 or less, never NaN.
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(Vector4 a, Vector4 b);
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);  // t clamped to 0..1
    // t may lie outside 0..1 and then extrapolates: from x = 2 to x = 6, t = 0.5 gives 4 and t =
    // 1.5 gives 8.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static Vector4 Project(Vector4 a, Vector4 b);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(Vector4 a, Vector4 b);
    static Vector4 Max(Vector4 a, Vector4 b);

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float s) {
        return {v.x * s, v.y * s, v.z * s, v.w * s};
    }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    friend constexpr Vector4 operator/(Vector4 v, float s) {
        return {v.x / s, v.y / s, v.z / s, v.w / s};
    }
    friend constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
    friend constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
    friend constexpr Vector4& operator*=(Vector4& v, float s) { return v = v * s; }
    friend constexpr Vector4& operator/=(Vector4& v, float s) { return v = v / s; }

    // Approximate: a squared distance below 1e-10 counts as equal.
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        // The limit is the square of 1e-5, which saves a square root. A difference of 0.000005 in
        // x alone gives 2.5e-11 and counts as equal. The relation is not transitive, and a NaN
        // component makes it false even against itself.
        return (a - b).sqrMagnitude() < 1e-10f;
    }
};

}  // namespace engine
