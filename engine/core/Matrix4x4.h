#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

/// A 4x4 transform. Stored column-major: m[column * 4 + row]; points are columns (M * v).
/// Default-constructed it is the identity.
struct Matrix4x4 {
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                   0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() {
        return {{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                 0.0f, 0.0f}};
    }

    // Scale first, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 position);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // OpenGL clip space (depth -1..1, right-handed view looking down -Z), as glm::perspective. A
    // camera that looks along its own +Z flips view z before applying it.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // Local-to-world of an object at from facing to (not a view matrix).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }

    // Index 0..3; anything else throws UsageError.
    Vector4 GetColumn(int index) const;
    void SetColumn(int index, Vector4 column);
    Vector4 GetRow(int index) const;
    void SetRow(int index, Vector4 row);
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // Column lengths: exact for TRS matrices, approximate once shear creeps in.
    Vector3 lossyScale() const;
    Quaternion rotation() const;
    bool isIdentity() const;

    // The zero matrix for a singular one, rather than infinities.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    // Full transform with the divide by w (skipped when w is 0).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform: ignores the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Direction: ignores translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    // Column by column with the approximate Vector4 equality.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace engine
