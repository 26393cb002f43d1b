/*
 * Checks the conventions of the 4x4 matrix: storage order, the order in which transforms compose,
 * inversion, and the projection and look-at builders. Expected values come from hand-worked
 * numbers or from composing the same result out of vectors and quaternions. Points pass through
 * the matrix and are compared per axis within a tolerance, while whole matrices are compared with
 * ==.
 */
#include "engine/core/Matrix4x4.h"

#include "engine/core/UsageError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float Tolerance = 1e-5f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Matrix4x4Test, LayoutIsColumnMajorWithTranslationInLastColumn) {
    const Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    // Element (row, column) sits at m[column * 4 + row], so (0, 3) is m[12] and (2, 3) is m[14].
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(t.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Matrix4x4().isIdentity());
    EXPECT_THROW(static_cast<void>(t.GetColumn(4)), UsageError);
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    const Vector3 position{1.0f, 2.0f, 3.0f};
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const Vector3 scale{2.0f, 3.0f, 4.0f};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 local{1.0f, 1.0f, 1.0f};
    // Scaling gives (2, 3, 4), the yaw of 90 turns that into (4, 3, -2), and the position moves it
    // to (5, 5, 1). MultiplyVector below stops before the last step, since a direction has no
    // position.
    ExpectNear(trs.MultiplyPoint3x4(local), position + rotation * Vector3::Scale(scale, local));
    ExpectNear(trs.MultiplyVector(local), rotation * Vector3::Scale(scale, local));
    const Matrix4x4 product =
        Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale);
    EXPECT_EQ(trs, product);
    ExpectNear(trs.GetPosition(), position);
    ExpectNear(trs.lossyScale(), scale);
    EXPECT_EQ(trs.rotation(), rotation);
}

TEST(Matrix4x4Test, InverseOfTrsRoundTrips) {
    const Matrix4x4 trs =
        Matrix4x4::TRS({-4.0f, 0.5f, 9.0f}, Quaternion::Euler(30, -45, 60), {2.0f, 0.5f, 3.0f});
    const Matrix4x4 inverse = trs.inverse();
    const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-7, 0.25f, 100}};
    for (const Vector3 point : points) {
        SCOPED_TRACE(point.z);
        // The coordinates reach about 300 on the way, where neighbouring floats are some 3e-5
        // apart, so the default 1e-5 would be too strict.
        ExpectNear(inverse.MultiplyPoint3x4(trs.MultiplyPoint3x4(point)), point, 1e-4f);
    }
    EXPECT_EQ(trs * inverse, Matrix4x4::identity());
    // A zero scale on one axis makes the determinant 0; the inverse is then the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).inverse(), Matrix4x4::zero());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).determinant(), 24.0f);
    EXPECT_EQ(trs.transpose()(0, 3), trs(3, 0));
}

TEST(Matrix4x4Test, PerspectiveMatchesOpenGlClipSpace) {
    // fov 90, aspect 2: x scale 1 / (aspect * tan(45)) = 0.5, y scale 1.
    const float zNear = 1.0f;
    const float zFar = 3.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, zNear, zFar);
    EXPECT_NEAR(p(0, 0), 0.5f, Tolerance);
    EXPECT_NEAR(p(1, 1), 1.0f, Tolerance);
    EXPECT_NEAR(p(2, 2), -(zFar + zNear) / (zFar - zNear), Tolerance);
    EXPECT_NEAR(p(2, 3), -2.0f * zFar * zNear / (zFar - zNear), Tolerance);
    EXPECT_EQ(p(3, 2), -1.0f);
    EXPECT_EQ(p(3, 3), 0.0f);
    // The view looks down -Z: the near plane maps to depth -1 and the far plane to +1.
    ExpectNear(p.MultiplyPoint({0.0f, 0.0f, -zNear}), {0.0f, 0.0f, -1.0f});
    // With these planes p(2, 2) is -2 and p(2, 3) is -3: z = -3 gives 6 - 3 = 3, and dividing by w
    // = 3 gives 1.
    ExpectNear(p.MultiplyPoint({0.0f, 0.0f, -zFar}), {0.0f, 0.0f, 1.0f});
    ExpectNear(p.MultiplyPoint({2.0f, 1.0f, -1.0f}), {1.0f, 1.0f, -1.0f});
}

TEST(Matrix4x4Test, OrthoMapsBoxToUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 0.5f, 10.5f);
    ExpectNear(o.MultiplyPoint({4.0f, -2.0f, -0.5f}), {1.0f, -1.0f, -1.0f});
    // The box is 2 high on each side of its centre, so y = 1 lands at 0.5; z = -10.5 is the far
    // plane.
    ExpectNear(o.MultiplyPoint({0.0f, 1.0f, -10.5f}), {0.0f, 0.5f, 1.0f});
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget) {
    const Matrix4x4 look = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
    // The matrix turns the object's own +Z towards the target, unlike a view matrix, which would
    // bring the target into camera space.
    ExpectNear(look.MultiplyVector(Vector3::forward()), Vector3::right());
    ExpectNear(look.MultiplyVector(Vector3::up()), Vector3::up());
}

}  // namespace
}  // namespace engine
