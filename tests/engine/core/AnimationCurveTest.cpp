/*
 * Checks curve evaluation against values worked out by hand from the cubic Hermite form. A key
 * holds time, value, incoming tangent and outgoing tangent, and a segment uses the outgoing
 * tangent of its left key and the incoming one of its right key. Before the first key and after
 * the last, the curve holds the end value.
 */
#include "engine/core/AnimationCurve.h"

#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, EvaluatesAtAndBetweenKeys) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 10.0f, 2.0f, 20.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Three keys: up with slope 2 at the middle, then flat down.
    const AnimationCurve hill{
        {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}, {3.0f, 0.0f, 0.0f, 0.0f}}};
    struct Case {
        const char* name;
        // Held by reference, so the curves above must outlive the table.
        const AnimationCurve& curve;
        float time;
        float expected;
    };
    // In the sums below, s is the fraction of the segment covered, and m0 and m1 are the end
    // tangents multiplied by the segment's length in time.
    const Case cases[] = {
        {"linear at first key", linear, 0.0f, 10.0f},
        {"linear midway", linear, 1.0f, 15.0f},
        {"linear at quarter", linear, 0.5f, 12.5f},
        {"linear at last key", linear, 2.0f, 20.0f},
        {"linear held before", linear, -5.0f, 10.0f},
        {"linear held after", linear, 99.0f, 20.0f},
        {"ease midway", ease, 0.5f, 0.5f},
        // Flat tangents make it the smoothstep polynomial 3s^2 - 2s^3.
        {"ease at quarter", ease, 0.25f, 0.15625f},
        {"hill at middle key", hill, 1.0f, 1.0f},
        // s = 0.5, m0 = 0, m1 = 2: 0.5 * 1 + (-0.125) * 2 = 0.25.
        {"hill first segment", hill, 0.5f, 0.25f},
        // s = 0.5 over span 2, m0 = 4: 0.5 * 1 + 0.125 * 4 = 1.
        {"hill second segment", hill, 2.0f, 1.0f},
        {"hill held after", hill, 3.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f);
    }
}

TEST(AnimationCurveTest, DegenerateCurves) {
    // A curve without keys evaluates to 0, and one with a single key gives that key's value at any
    // time.
    EXPECT_EQ(AnimationCurve{}.Evaluate(1.0f), 0.0f);
    const AnimationCurve single{{{2.0f, 7.0f, 0.0f, 0.0f}}};
    EXPECT_EQ(single.Evaluate(-1.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(9.0f), 7.0f);
    EXPECT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 3.0f).Evaluate(0.3f), 3.0f);
    // An infinite tangent steps: the first value holds up to the next key.
    const AnimationCurve step{
        {{0.0f, 1.0f, 0.0f, Mathf::Infinity}, {1.0f, 5.0f, Mathf::Infinity, 0.0f}}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    // The step happens exactly at the key, whose own value already applies there.
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, UnsortedKeysEvaluateLikeSorted) {
    const AnimationCurve sorted = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f);
    const AnimationCurve reversed{{sorted.keys[1], sorted.keys[0]}};
    // The times fall before, on, between and after the keys, so both the search for a segment and
    // the held ends are covered.
    for (const float time : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) {
        SCOPED_TRACE(time);
        EXPECT_EQ(reversed.Evaluate(time), sorted.Evaluate(time));
    }
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    // AddKey returns the index where the key lands. This one goes in front of the key at 1.0, so
    // the answer is 0 again.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1);
    // A second key at an existing time is rejected with -1 and the length stays 3.
    EXPECT_EQ(curve.AddKey(0.5f, 6.0f), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys[2].value, 10.0f);
}

}  // namespace
}  // namespace engine
