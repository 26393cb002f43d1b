#include "engine/tween/Ease.h"

#include "engine/core/EnumTraits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

struct Family {
    const char* name;
    Ease in;
    Ease out;
    Ease inOut;
    float inAtHalf;  // the out form gives 1 minus this, the in-out form 0.5
};

// Values at one half worked out from the equations by hand.
constexpr std::array<Family, 10> Families{{
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, 0.29289322f},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, 0.25f},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, 0.125f},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, 0.0625f},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, 0.03125f},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, 0.03125f},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, 0.13397460f},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, -0.08769750f},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, -0.015625f},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, 0.234375f},
}};

// Float evaluation of the equations.
constexpr float Tolerance = 1e-5f;

TEST(EaseTest, EveryFamilyAtStartMiddleAndEnd) {
    EXPECT_EQ(EvaluateEase(Ease::Linear, 0.0f), 0.0f);
    EXPECT_NEAR(EvaluateEase(Ease::Linear, 0.5f), 0.5f, Tolerance);
    EXPECT_EQ(EvaluateEase(Ease::Linear, 1.0f), 1.0f);
    for (const Family& family : Families) {
        SCOPED_TRACE(family.name);
        for (const Ease ease : {family.in, family.out, family.inOut}) {
            SCOPED_TRACE(std::string(EnumTraits<Ease>::name(ease)));
            // Pinned exactly, so a finished tween sits on its end value.
            EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
            EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        }
        EXPECT_NEAR(EvaluateEase(family.in, 0.5f), family.inAtHalf, Tolerance);
        EXPECT_NEAR(EvaluateEase(family.out, 0.5f), 1.0f - family.inAtHalf, Tolerance);
        EXPECT_NEAR(EvaluateEase(family.inOut, 0.5f), 0.5f, Tolerance);
    }
}

// Out is In played backwards and In-Out is point-symmetric about the middle: a wrong constant
// or sign in one form breaks the pairing.
TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
    for (const Family& family : Families) {
        SCOPED_TRACE(family.name);
        for (int i = 0; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 40.0f;
            SCOPED_TRACE(t);
            EXPECT_NEAR(EvaluateEase(family.out, t), 1.0f - EvaluateEase(family.in, 1.0f - t),
                        Tolerance);
            EXPECT_NEAR(EvaluateEase(family.inOut, t), 1.0f - EvaluateEase(family.inOut, 1.0f - t),
                        Tolerance);
        }
    }
}

TEST(EaseTest, BackOvershootsByTenPercent) {
    struct Case {
        Ease ease;
        float extreme;  // the lowest dip, or the highest peak for Out
    };
    const Case cases[] = {
        {Ease::InBack, -0.1f},
        {Ease::OutBack, 1.1f},
        {Ease::InOutBack, -0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumTraits<Ease>::name(c.ease)));
        float lowest = 0.0f;
        float highest = 1.0f;
        for (int i = 0; i <= 10000; ++i) {
            const float value = EvaluateEase(c.ease, static_cast<float>(i) / 10000.0f);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        const float found = c.extreme < 0.0f ? lowest : highest;
        // Sampling 1e-4 apart near a flat extreme, and the in-out constant 1.525 rounded.
        EXPECT_NEAR(found, c.extreme, 1e-3f);
    }
}

TEST(EaseTest, ProgressOutsideZeroToOneIsHeldAtTheEnds) {
    EXPECT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InElastic, 1.5f), 1.0f);
}

}  // namespace
}  // namespace engine
