/*
 * Checks the 2D vector's handling of tiny lengths, its tolerant equality, signed angles and
 * component-wise operators. Most expectations compare with the same tolerant ==, so results need
 * not match bit for bit.
 */
#include "engine/core/Vector2.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector2Test, TinyVectorsNormaliseToZero) {
    struct Case {
        const char* name;
        Vector2 input;
        Vector2 expected;
    };
    // The limit itself still counts as too short: 1e-5 gives zero, while 2e-5 gives a full unit
    // vector.
    const Case cases[] = {
        {"zero", Vector2::zero(), Vector2::zero()},
        {"magnitude exactly 1e-5", {0.0f, 1e-5f}, Vector2::zero()},
        {"just above the limit", {2e-5f, 0.0f}, Vector2::right()},
        {"ordinary", {-3.0f, 4.0f}, {-0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.input.normalized(), c.expected);
    }
}

TEST(Vector2Test, EqualityIsApproximate) {
    // A gap of 5e-6 is within the tolerance; 2e-5 on the next line is outside it.
    EXPECT_EQ(Vector2(1.0f, 1.0f), Vector2(1.0f + 5e-6f, 1.0f));
    EXPECT_NE(Vector2(1.0f, 1.0f), Vector2(1.0f + 2e-5f, 1.0f));
}

TEST(Vector2Test, SignedAngleIsCounterClockwisePositive) {
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(Vector2Test, ComponentWiseOperators) {
    EXPECT_EQ(Vector2(2.0f, 3.0f) * Vector2(4.0f, -1.0f), Vector2(8.0f, -3.0f));
    EXPECT_EQ(Vector2(8.0f, 3.0f) / Vector2(4.0f, -1.0f), Vector2(2.0f, -3.0f));
    // The factor is clamped to 1, so 9 gives the end point.
    EXPECT_EQ(Vector2::Lerp({0.0f, 0.0f}, {2.0f, 4.0f}, 9.0f), Vector2(2.0f, 4.0f));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

}  // namespace
}  // namespace engine
