/*
 * Checks the 3D vector's geometry, with most weight on inputs that could divide by zero or fall on
 * a tolerance limit. Vector results are mostly compared with the vector's own tolerant ==, so one
 * test pins down that tolerance itself. Where a result must be exact or must not be NaN, single
 * components are checked instead.
 */
#include "engine/core/Vector3.h"

#include "engine/core/UsageError.h"
#include "engine/core/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Vector3Test, TinyVectorsNormaliseToZero) {
    struct Case {
        const char* name;
        Vector3 input;
        Vector3 expected;
    };
    // Squaring 1e-40 underflows to 0 in float, so a length computed in float is 0 and dividing by
    // it would give infinity or NaN.
    const Case cases[] = {
        {"zero", Vector3::zero(), Vector3::zero()},
        {"magnitude exactly 1e-5", {1e-5f, 0.0f, 0.0f}, Vector3::zero()},
        {"magnitude 1e-6", {0.0f, 1e-6f, 0.0f}, Vector3::zero()},
        {"denormal", {1e-40f, 1e-40f, 0.0f}, Vector3::zero()},
        {"just above the limit", {0.0f, 0.0f, 2e-5f}, Vector3::forward()},
        {"ordinary", {3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 result = c.input.normalized();
        // Checked apart from the value, so that a division by zero is reported as NaN and not
        // merely as a mismatch.
        EXPECT_FALSE(std::isnan(result.x) || std::isnan(result.y) || std::isnan(result.z));
        EXPECT_EQ(result, c.expected);
        // The in-place form has to agree with the copying one for each input, the tiny ones
        // included.
        Vector3 inPlace = c.input;
        inPlace.Normalize();
        EXPECT_EQ(inPlace, c.expected);
    }
}

TEST(Vector3Test, EqualityMeansSquaredDistanceBelowOneE10) {
    struct Case {
        const char* name;
        Vector3 a;
        Vector3 b;
        bool equal;
    };
    // The squared distance is held against 1e-10. An offset of 9e-6 gives 8.1e-11, which is equal;
    // 1.1e-5 gives 1.21e-10, which is not. Two axes of 8e-6 add up to 1.28e-10 and differ, though
    // either axis alone would pass.
    const Case cases[] = {
        {"identical", {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}, true},
        {"offset 9e-6 on one axis", {0.0f, 0.0f, 0.0f}, {9e-6f, 0.0f, 0.0f}, true},
        {"offset 1.1e-5 on one axis", {0.0f, 0.0f, 0.0f}, {1.1e-5f, 0.0f, 0.0f}, false},
        {"offset 8e-6 on two axes", {0.0f, 0.0f, 0.0f}, {8e-6f, 8e-6f, 0.0f}, false},
        {"far apart", {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Keeps != the exact opposite of ==, near the limit as well.
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(Vector3Test, AngleIsZeroForTinyVectors) {
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::forward()), 0.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::right(), Vector3::zero()), 0.0f);
    // Not quite zero, but too short to have a usable direction, so it is treated like the zero
    // vector.
    EXPECT_EQ(Vector3::Angle({1e-20f, 0.0f, 0.0f}, Vector3::up()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::left()), 180.0f);
    // The lengths differ, yet just the directions matter.
    EXPECT_FLOAT_EQ(Vector3::Angle({1.0f, 1.0f, 0.0f}, {5.0f, 0.0f, 0.0f}), 45.0f);
}

TEST(Vector3Test, SignedAngleTakesSignFromAxisAndCross) {
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 to;
        Vector3 axis;
        float expected;
    };
    // The size of the angle comes from the two vectors, and the axis decides the sign. In the last
    // case the axis is at right angles to the cross product, so their dot product is 0, which
    // counts as positive.
    const Case cases[] = {
        // Cross(forward, right) is +Y: turning right about up is positive.
        {"forward to right about up", Vector3::forward(), Vector3::right(), Vector3::up(), 90.0f},
        {"forward to left about up", Vector3::forward(), Vector3::left(), Vector3::up(), -90.0f},
        {"axis flipped", Vector3::forward(), Vector3::right(), Vector3::down(), -90.0f},
        {"axis perpendicular to cross", Vector3::forward(), Vector3::right(), Vector3::right(),
         90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected);
    }
}

TEST(Vector3Test, LerpClampsAndMoveTowardsLandsOnTarget) {
    const Vector3 a{0.0f, 0.0f, 0.0f};
    const Vector3 b{10.0f, 0.0f, -10.0f};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5.0f, 0.0f, -5.0f));
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15.0f, 0.0f, -15.0f));

    EXPECT_EQ(Vector3::MoveTowards(a, {0.0f, 0.0f, 10.0f}, 4.0f), Vector3(0.0f, 0.0f, 4.0f));
    // A distance of 1 is left and the step is 4, so the move must stop at 10 and not run on to 13.
    // The check on z is an exact float comparison: the target itself is expected, not a value
    // close to it.
    const Vector3 landed = Vector3::MoveTowards({0.0f, 0.0f, 9.0f}, {0.0f, 0.0f, 10.0f}, 4.0f);
    EXPECT_EQ(landed.z, 10.0f);
    // A zero-length segment stays put instead of dividing by zero.
    const Vector3 still = Vector3::MoveTowards(b, b, 1.0f);
    EXPECT_EQ(still.x, b.x);
    EXPECT_FALSE(std::isnan(still.y));
}

TEST(Vector3Test, ProjectionsAndClamp) {
    const Vector3 v{3.0f, 4.0f, 5.0f};
    // The length of the second vector cancels out: the dot product 8 over the squared length 4 is
    // 2, and 2 times (0, 2, 0) is (0, 4, 0).
    EXPECT_EQ(Vector3::Project(v, {0.0f, 2.0f, 0.0f}), Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3.0f, 0.0f, 5.0f));
    // The length is 10, so the vector is halved to reach 5. The next one has length 1, under the
    // limit, and stays as it is.
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 6.0f, 8.0f}, 5.0f), Vector3(0.0f, 3.0f, 4.0f));
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 0.6f, 0.8f}, 5.0f), Vector3(0.0f, 0.6f, 0.8f));
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector3::Scale(v, {2.0f, 0.0f, -1.0f}), Vector3(6.0f, 0.0f, -5.0f));
    EXPECT_EQ(Vector3::Min(v, {4.0f, 0.0f, 5.0f}), Vector3(3.0f, 0.0f, 5.0f));
    EXPECT_EQ(Vector3::Max(v, {4.0f, 0.0f, 5.0f}), Vector3(4.0f, 4.0f, 5.0f));
}

TEST(Vector3Test, IndexingChecksRange) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    v[2] = 7.0f;
    EXPECT_EQ(v.z, 7.0f);
    // The cast discards the value, so the compiler has no unused result to warn about.
    EXPECT_THROW(static_cast<void>(v[3]), UsageError);
    EXPECT_THROW(static_cast<void>(v[-1]), UsageError);
}

TEST(Vector3Test, ConvertsToAndFromVector2) {
    // The conversion to 2D drops z, and the one back fills it with 0.
    const Vector2 flat = Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(flat, Vector2(1.0f, 2.0f));
    const Vector3 lifted = Vector2{4.0f, 5.0f};
    EXPECT_EQ(lifted, Vector3(4.0f, 5.0f, 0.0f));
}

}  // namespace
}  // namespace engine
