/*
 * Builds, inspects and applies 4x4 transforms, leaving products, inverses and projections to glm.
 * ToGlm and FromGlm copy the sixteen floats in and out, so glm types stay inside this code. The
 * affine builders start from the identity or from Rotate and write only the cells they own, which
 * keeps the bottom row at 0, 0, 0, 1. The Multiply methods share the Vector4 product and differ in
 * the w they feed in and in how they treat the w that comes out.
 */
#include "engine/core/Matrix4x4.h"

#include "engine/core/Mathf.h"
#include "engine/core/UsageError.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <cstring>
#include <string>

namespace engine {

namespace {

// Both glm::mat4 and Matrix4x4 are column-major, so the floats copy straight across.
glm::mat4 ToGlm(const Matrix4x4& matrix) {
    return glm::make_mat4(matrix.m);
}

Matrix4x4 FromGlm(const glm::mat4& matrix) {
    Matrix4x4 result;
    std::memcpy(result.m, glm::value_ptr(matrix), sizeof(result.m));
    return result;
}

// Runs before the row and column accessors touch m, since a bad index would hit the wrong cell or
// run past the array.
void CheckIndex(int index, const char* what) {
    if (index < 0 || index > 3) {
        throw UsageError(std::string("Matrix4x4 ") + what +
                         " index out of range: " + std::to_string(index));
    }
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result = Rotate(rotation);
    // Same result as T * R * S without two matrix products: scaling the columns of R is R * S, so
    // scale acts along the object's own axes. Position goes in last and is therefore neither
    // scaled nor rotated.
    for (int row = 0; row < 3; ++row) {
        result(row, 0) *= scale.x;
        result(row, 1) *= scale.y;
        result(row, 2) *= scale.z;
    }
    result(0, 3) = position.x;
    result(1, 3) = position.y;
    result(2, 3) = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 position) {
    Matrix4x4 result;
    result(0, 3) = position.x;
    result(1, 3) = position.y;
    result(2, 3) = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    const glm::quat q(rotation.w, rotation.x, rotation.y, rotation.z);
    // mat4_cast assumes a unit quaternion; without the normalise, a longer or shorter one would
    // distort the matrix.
    return FromGlm(glm::mat4_cast(glm::normalize(q)));
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 result;
    result(0, 0) = scale.x;
    result(1, 1) = scale.y;
    result(2, 2) = scale.z;
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // fovDegrees is the full vertical angle. The RH_NO variant is named outright so that glm's
    // configuration macros cannot change the handedness or depth range.
    return FromGlm(glm::perspectiveRH_NO(fovDegrees * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // When from equals to, LookRotation gets a zero forward and returns identity, leaving a plain
    // translation.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, "column");
    const float* c = m + index * 4;
    return {c[0], c[1], c[2], c[3]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    CheckIndex(index, "column");
    float* c = m + index * 4;
    c[0] = column.x;
    c[1] = column.y;
    c[2] = column.z;
    c[3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, "row");
    const Matrix4x4& self = *this;
    return {self(index, 0), self(index, 1), self(index, 2), self(index, 3)};
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    CheckIndex(index, "row");
    Matrix4x4& self = *this;
    self(index, 0) = row.x;
    self(index, 1) = row.y;
    self(index, 2) = row.z;
    self(index, 3) = row.w;
}

Vector3 Matrix4x4::lossyScale() const {
    // Lengths carry no sign, so a scale of (-2, 1, 1) reads back as (2, 1, 1).
    return {Vector3{m[0], m[1], m[2]}.magnitude(), Vector3{m[4], m[5], m[6]}.magnitude(),
            Vector3{m[8], m[9], m[10]}.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    // LookRotation normalises these axes, so positive scale drops out. Column 0 is not read; the
    // right axis is rebuilt from the other two.
    const Vector3 forward{m[8], m[9], m[10]};
    const Vector3 up{m[4], m[5], m[6]};
    return Quaternion::LookRotation(forward, up);
}

bool Matrix4x4::isIdentity() const {
    for (int i = 0; i < 16; ++i) {
        // Exact comparison, stricter than operator==: a matrix that is off by rounding is not the
        // identity here.
        if (m[i] != identity().m[i]) {
            return false;
        }
    }
    return true;
}

Matrix4x4 Matrix4x4::inverse() const {
    const glm::mat4 source = ToGlm(*this);
    // Only a determinant of exactly zero counts as singular, for example when one scale axis is 0.
    if (glm::determinant(source) == 0.0f) {
        return zero();
    }
    return FromGlm(glm::inverse(source));
}

Matrix4x4 Matrix4x4::transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::determinant() const {
    return glm::determinant(ToGlm(*this));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4{point.x, point.y, point.z, 1.0f};
    // An affine matrix gives w = 1, so the divide changes nothing; it matters for projections.
    if (result.w == 0.0f) {
        return {result.x, result.y, result.z};
    }
    return Vector3{result.x, result.y, result.z} / result.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    const Vector4 result = *this * Vector4{point.x, point.y, point.z, 1.0f};
    return {result.x, result.y, result.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    // w = 0 cancels the translation column, but rotation and scale still apply, so the length can
    // change.
    const Vector4 result = *this * Vector4{vector.x, vector.y, vector.z, 0.0f};
    return {result.x, result.y, result.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    const glm::vec4 result = ToGlm(a) * glm::vec4(v.x, v.y, v.z, v.w);
    return {result.x, result.y, result.z, result.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (!(a.GetColumn(column) == b.GetColumn(column))) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
