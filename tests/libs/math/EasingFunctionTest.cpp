/*
 * Checks the easing curves and their derivatives, both by direct call and through the two lookups
 * from enumeration value to function. Loops over all enumeration values test what holds for every
 * curve: it starts and ends where told, and its derivative matches its slope. Further tests pin
 * family symmetries, known shapes, clamping and the null result for values outside the
 * enumeration.
 */
#include "libs/math/EasingFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Tovik {
namespace {

using Ease = EasingFunction::Ease;

// Indices 0 to 31 are taken as valid. This has to follow the enumeration, or added curves go
// untested; the test of invalid values names 32 as the first one outside and must change with it.
constexpr int EaseCount = 32;

// Does no range check, so it can also produce the values for which the lookups must return null.
Ease EaseAt(int index) {
    return static_cast<Ease>(index);
}

TEST(EasingFunctionTest, TheCurvesTheGameCalls) {
    struct Case {
        const char* name;
        EasingFunction::Function curve;
        float start;
        float end;
        float value;
        float expected;
    };
    // Linear holds its input to 0..1, but EaseInQuad does not: 10 * 2 * 2 = 40. EaseOutQuart at a
    // half is 2 + 4 * (1 - 0.5^4) = 5.75.
    const Case cases[] = {
        {"Linear clamps above", EasingFunction::Linear, 0, 10, 1.5f, 10},
        {"Linear clamps below", EasingFunction::Linear, 0, 10, -1, 0},
        {"Linear inside", EasingFunction::Linear, 2, 4, 0.25f, 2.5f},
        {"EaseInQuad extrapolates", EasingFunction::EaseInQuad, 0, 10, 2, 40},
        {"EaseInQuad half", EasingFunction::EaseInQuad, 0, 10, 0.5f, 2.5f},
        {"EaseOutQuart half", EasingFunction::EaseOutQuart, 2, 6, 0.5f, 5.75f},
        {"EaseInSine half", EasingFunction::EaseInSine, 0, 1, 0.5f, 1.0f - std::cos(0.785398f)},
        {"EaseInSine end", EasingFunction::EaseInSine, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sine's cosine of pi/2 rounds to a float just off zero.
        EXPECT_NEAR(c.curve(c.start, c.end, c.value), c.expected, 1e-6f);
    }
}

TEST(EasingFunctionTest, EveryCurveRunsFromStartToEnd) {
    for (int i = 0; i < EaseCount; ++i) {
        SCOPED_TRACE(i);
        const EasingFunction::Function curve = EasingFunction::GetEasingFunction(EaseAt(i));
        // Calling a null pointer would crash the whole run, so the test stops here instead.
        ASSERT_NE(curve, nullptr);
        EXPECT_NEAR(curve(2.0f, 6.0f, 0.0f), 2.0f, 1e-5f);
        EXPECT_NEAR(curve(2.0f, 6.0f, 1.0f), 6.0f, 1e-5f);
        // A falling range catches curves that work only when end is greater than start.
        EXPECT_NEAR(curve(5.0f, -3.0f, 0.0f), 5.0f, 1e-5f);
        EXPECT_NEAR(curve(5.0f, -3.0f, 1.0f), -3.0f, 1e-5f);
    }
}

TEST(EasingFunctionTest, EachFamilyMirrorsAndJoinsItsHalves) {
    struct Family {
        const char* name;
        Ease in;
        Ease out;
        Ease inOut;
        bool inOutJoinsInAndOut;  // the in-out back form overshoots further
    };
    // Only the back family is exempt from the joining rule; it still has to mirror.
    const Family families[] = {
        {"quad", Ease::EaseInQuad, Ease::EaseOutQuad, Ease::EaseInOutQuad, true},
        {"cubic", Ease::EaseInCubic, Ease::EaseOutCubic, Ease::EaseInOutCubic, true},
        {"quart", Ease::EaseInQuart, Ease::EaseOutQuart, Ease::EaseInOutQuart, true},
        {"quint", Ease::EaseInQuint, Ease::EaseOutQuint, Ease::EaseInOutQuint, true},
        {"sine", Ease::EaseInSine, Ease::EaseOutSine, Ease::EaseInOutSine, true},
        {"expo", Ease::EaseInExpo, Ease::EaseOutExpo, Ease::EaseInOutExpo, true},
        {"circ", Ease::EaseInCirc, Ease::EaseOutCirc, Ease::EaseInOutCirc, true},
        {"bounce", Ease::EaseInBounce, Ease::EaseOutBounce, Ease::EaseInOutBounce, true},
        {"back", Ease::EaseInBack, Ease::EaseOutBack, Ease::EaseInOutBack, false},
        {"elastic", Ease::EaseInElastic, Ease::EaseOutElastic, Ease::EaseInOutElastic, true},
    };
    const float values[] = {0.05f, 0.2f, 0.35f, 0.5f, 0.62f, 0.8f, 0.97f};
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        const auto in = EasingFunction::GetEasingFunction(f.in);
        const auto out = EasingFunction::GetEasingFunction(f.out);
        const auto inOut = EasingFunction::GetEasingFunction(f.inOut);
        // Stands before the loop so that the back family is checked at its midpoint too.
        EXPECT_NEAR(inOut(0.0f, 1.0f, 0.5f), 0.5f, 1e-5f);
        for (const float v : values) {
            SCOPED_TRACE(v);
            // An out curve is the in curve turned by half a turn. For quad at 0.2, in(0.8) is
            // 0.64, so out must be 0.36.
            EXPECT_NEAR(out(0.0f, 1.0f, v), 1.0f - in(0.0f, 1.0f, 1.0f - v), 1e-5f);
            if (!f.inOutJoinsInAndOut) {
                continue;
            }
            // The first half is the in curve at double speed and half height, the second half the
            // out curve likewise, raised by 0.5. For quad at 0.2 that is in(0.4) * 0.5 = 0.08; at
            // 0.8 it is out(0.6) * 0.5 + 0.5 = 0.92.
            const float joined = v < 0.5f ? in(0.0f, 1.0f, 2.0f * v) * 0.5f
                                          : out(0.0f, 1.0f, 2.0f * v - 1.0f) * 0.5f + 0.5f;
            EXPECT_NEAR(inOut(0.0f, 1.0f, v), joined, 1e-5f);
        }
    }
}

TEST(EasingFunctionTest, KnownShapes) {
    // Back dips below its start by about 10% of the way; elastic and spring overshoot the end.
    EXPECT_NEAR(EasingFunction::EaseInBack(0.0f, 1.0f, 0.4f), -0.09935f, 1e-4f);
    EXPECT_GT(EasingFunction::EaseOutElastic(0.0f, 1.0f, 0.1f), 1.0f);
    EXPECT_GT(EasingFunction::Spring(0.0f, 1.0f, 0.5f), 1.0f);
    // Spring clamps like Linear.
    EXPECT_EQ(EasingFunction::Spring(3.0f, 7.0f, 2.0f), 7.0f);
    EXPECT_EQ(EasingFunction::Spring(3.0f, 7.0f, -1.0f), 3.0f);
    // The bounce touches the end at the first breakpoint and rises back to it from 0.75.
    EXPECT_NEAR(EasingFunction::EaseOutBounce(0.0f, 1.0f, 1.0f / 2.75f), 1.0f, 1e-5f);
    // 1.5 / 2.75 lies midway between the touches at 1 / 2.75 and 2 / 2.75, so this is the lowest
    // point of that bounce.
    EXPECT_NEAR(EasingFunction::EaseOutBounce(0.0f, 1.0f, 1.5f / 2.75f), 0.75f, 1e-6f);
}

TEST(EasingFunctionTest, DerivativesMatchTheCurvesSlopes) {
    // Away from every kink: the in-out halves meet at 0.5, the bounces turn at multiples of
    // 1/2.75 (mirrored and halved in their in and in-out forms).
    const float values[] = {0.1f, 0.3f, 0.45f, 0.6f, 0.8f, 0.94f};
    // The curves return floats, so a much smaller step would drown in rounding. Near 5 the
    // rounding of two values can reach about 5e-7, which costs 2.4e-4 when divided by 2e-3, but
    // with a step of 1e-6 it would cost about 0.24.
    const double step = 1e-3;
    for (int i = 0; i < EaseCount; ++i) {
        SCOPED_TRACE(i);
        const auto curve = EasingFunction::GetEasingFunction(EaseAt(i));
        const auto slope = EasingFunction::GetEasingFunctionDerivative(EaseAt(i));
        ASSERT_NE(slope, nullptr);
        for (const float v : values) {
            SCOPED_TRACE(v);
            // A central difference: for EaseInQuad at 0.3 it is 3 * (0.301^2 - 0.299^2) / 0.002 =
            // 1.8, equal to the exact slope 2 * 3 * 0.3. The cast makes the subtraction run in
            // double.
            const double numeric =
                (static_cast<double>(curve(2.0f, 5.0f, v + static_cast<float>(step))) -
                 curve(2.0f, 5.0f, v - static_cast<float>(step))) /
                (2.0 * step);
            const double analytic = slope(2.0f, 5.0f, v);
            // The tolerance is 2% of steep slopes and a fixed 0.02 for slopes below 1, where a
            // relative bound would become too tight.
            EXPECT_NEAR(analytic, numeric, 2e-2 * std::fmax(1.0, std::fabs(analytic)));
        }
    }
}

TEST(EasingFunctionTest, ClampedCurvesAreFlatOutsideTheUnitRange) {
    // These two curves hold their input to 0..1, so beyond it the value no longer changes and the
    // slope must be 0.
    for (const Ease ease : {Ease::Linear, Ease::Spring}) {
        const auto slope = EasingFunction::GetEasingFunctionDerivative(ease);
        EXPECT_EQ(slope(0.0f, 4.0f, -0.5f), 0.0f);
        EXPECT_EQ(slope(0.0f, 4.0f, 1.5f), 0.0f);
    }
    EXPECT_EQ(EasingFunction::LinearD(1.0f, 4.0f, 0.3f), 3.0f);
}

TEST(EasingFunctionTest, ValuesOutsideTheEnumerationHaveNoCurve) {
    // Covers the nearest value on either side of the valid range and one far beyond it.
    for (const int index : {-1, 32, 100}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(EasingFunction::GetEasingFunction(EaseAt(index)), nullptr);
        EXPECT_EQ(EasingFunction::GetEasingFunctionDerivative(EaseAt(index)), nullptr);
    }
    // Comparing addresses proves that the lookup returns the named function itself and not one
    // that merely behaves alike.
    EXPECT_EQ(EasingFunction::GetEasingFunction(Ease::EaseOutQuart), &EasingFunction::EaseOutQuart);
    EXPECT_EQ(EasingFunction::GetEasingFunctionDerivative(Ease::Spring), &EasingFunction::SpringD);
}

}  // namespace
}  // namespace Tovik
