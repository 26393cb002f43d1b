/*
 * Pins down the numeric rules of the Mathf helpers, mostly at the edges: ties, denormals, values
 * beyond int, NaN, zero-width ranges and angles across the 360 degree seam. Tables run many inputs
 * through one rule, with SCOPED_TRACE naming the failing row. Most checks use exact equality,
 * since the inputs were picked to give representable results. SmoothDamp is the one helper tested
 * over many calls, as it carries its velocity between them.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(MathfTest, EpsilonIsTheSmallestDenormal) {
    EXPECT_EQ(Mathf::Epsilon, std::nextafter(0.0f, 1.0f));
    EXPECT_NEAR(static_cast<double>(Mathf::Epsilon), 1.4e-45, 1e-46);
    // Half the smallest denormal lies midway between 0 and Epsilon, and the tie rounds to 0.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    EXPECT_NE(Mathf::Epsilon, std::numeric_limits<float>::epsilon());
}

TEST(MathfTest, ApproximatelyUsesRelativeToleranceWithDenormalFloor) {
    struct Case {
        const char* name;
        float a;
        float b;
        bool expected;
    };
    // The difference must be strictly below the larger of 1e-6 times the larger magnitude and 8 *
    // Epsilon. At 1000 the limit is about 0.001, so 0.0005 passes and 0.002 fails; near zero the
    // floor takes over, so 7 denormals pass and 8 do not.
    const Case cases[] = {
        {"equal", 1.0f, 1.0f, true},
        {"within 1e-6 relative", 1000.0f, 1000.0005f, true},
        {"beyond 1e-6 relative", 1000.0f, 1000.002f, false},
        {"FLT_EPSILON apart near zero", 0.0f, 1.2e-7f, false},
        {"a few denormals apart", 0.0f, 7.0f * Mathf::Epsilon, true},
        {"eight denormals apart", 0.0f, 8.0f * Mathf::Epsilon, false},
        {"opposite signs", -1e-3f, 1e-3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
    }
}

TEST(MathfTest, RoundingSendsHalvesToEven) {
    struct Case {
        float input;
        int expected;
    };
    const Case cases[] = {{2.5f, 2},   {3.5f, 4},   {0.5f, 0},    {1.5f, 2},   {-0.5f, 0},
                          {-1.5f, -2}, {-2.5f, -2}, {2.4999f, 2}, {2.501f, 3}, {-3.7f, -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected);
        // For -0.5 a result of negative zero passes too, since -0.0f == 0.0f.
        EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.expected));
    }
}

// Floats near 57 lie about 3.8e-6 apart, so a product kept in float rounds to exactly 57.
TEST(MathfTest, FloatProductIsNotWidened) {
    // In double the product is 56.99999928..., which would floor to 56.
    EXPECT_EQ(Mathf::FloorToInt(0.57f * 100.0f), 57);
    EXPECT_EQ(Mathf::CeilToInt(0.57f * 100.0f), 57);
}

TEST(MathfTest, IntConversionsTruncateSafelyOutOfRange) {
    struct Case {
        const char* name;
        float input;
        int floor;
        int ceil;
        int trunc;
    };
    // Casting a float outside the int range is undefined in C++, so the helpers have to clamp to
    // INT_MIN or INT_MAX first and give 0 for NaN.
    const Case cases[] = {
        {"positive fraction", 1.7f, 1, 2, 1},
        {"negative fraction", -1.7f, -2, -1, -1},
        {"huge", 1e20f, INT_MAX, INT_MAX, INT_MAX},
        {"huge negative", -1e20f, INT_MIN, INT_MIN, INT_MIN},
        {"infinity", Mathf::Infinity, INT_MAX, INT_MAX, INT_MAX},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Mathf::FloorToInt(c.input), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.input), c.ceil);
        EXPECT_EQ(Mathf::TruncToInt(c.input), c.trunc);
    }
}

TEST(MathfTest, LerpClampsAndUnclampedExtrapolates) {
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    // Unclamped goes past the end: 10 + (20 - 10) * 2 = 30, where Lerp stops at 20.
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 40.0f), 1.0f);
    // A range of zero width gives 0, where plain division would be 0 / 0 and yield NaN.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(MathfTest, WrappingHelpers) {
    EXPECT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The result stays within 0 to the length, unlike std::fmod, which would give -1.
    EXPECT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // Rises to 2 and falls back over a period of 4: 3 is on the way down (4 - 3 = 1), 5 on the
    // next rise (5 - 4 = 1).
    EXPECT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    // The short way round: 10 - 350 = -340, plus 360 is 20.
    EXPECT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // An exact half turn comes out as +180, not -180; 540 is the same angle after one full turn.
    EXPECT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
}

TEST(MathfTest, MoveTowardsStopsOnTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // A full step would reach 12, so the result stops at the target.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // Takes the short way through 360, so 350 goes up to 355 and not down to 345.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(MathfTest, SignOfZeroIsPositive) {
    // Zero counts as positive, so the result is 1 or -1 for these inputs and not 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

TEST(MathfTest, SmoothStepEasesBetweenEnds) {
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is 3t² - 2t³: at t = 0.25 it gives 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
    float velocity = 0.0f;
    float value = 0.0f;
    // 120 frames of 1/60 s make 2 s, more than six times the 0.3 s smoothing time. The velocity is
    // passed by reference and must be kept from call to call.
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-2f);
    // A time step of zero leaves the value where it was, even with a velocity left over from the
    // loop.
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
}

}  // namespace
}  // namespace engine
