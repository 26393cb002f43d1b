/*
 * Pins how Random turns raw draws into dice throws, coin flips, vectors and unit floats. Each case
 * builds a RandomScript, queues its draws and only then calls Random, so exact results can be
 * expected. The scripts sit in loop bodies or nested blocks, so one is destroyed before the next
 * is built.
 */
#include "libs/extensions/Random.h"

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "tests/libs/RandomScript.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Tovik {
namespace {

using test::RandomScript;

// The largest draw that value() keeps below 1.
constexpr std::uint32_t JustBelowOne = 0xFFFFFEFFu;

// The results run from 0, not 1. They match the draw times d with the fraction dropped: 0.33 * 3 =
// 0.99 gives 0, 0.5 * 3 = 1.5 gives 1, and a draw of exactly 1 gives d itself.
TEST(RandomTest, ThrowDiceReachesDOnlyForADrawOfOne) {
    struct Case {
        const char* name;
        std::uint32_t draw;
        int d;
        int expected;
    };
    const Case cases[] = {
        {"zero", 0, 3, 0},
        {"just below a third", engine::ScriptedRandomSource::DrawForValue(0.33f), 3, 0},
        {"a half", engine::ScriptedRandomSource::DrawForValue(0.5f), 3, 1},
        {"just below one", JustBelowOne, 3, 2},
        {"exactly one", engine::ScriptedRandomSource::DrawForValue(1.0f), 3, 3},
        {"six-sided, just below one", JustBelowOne, 6, 5},
        {"six-sided, one", engine::ScriptedRandomSource::DrawForValue(1.0f), 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RandomScript script;
        script.Raw(c.draw);
        EXPECT_EQ(Random::ThrowDice(c.d), c.expected);
        // A throw uses up one draw; taking more would shift every later result of a scripted
        // sequence.
        EXPECT_EQ(script.drawsTaken(), 1u);
    }
}

TEST(RandomTest, FlipCoinIsTrueBelowAHalf) {
    struct Case {
        float draw;
        bool expected;
    };
    // The comparison is strict, so 0.5 itself already counts as false.
    const Case cases[] = {{0.0f, true}, {0.49f, true}, {0.5f, false}, {1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        RandomScript script;
        script.Value(c.draw);
        EXPECT_EQ(Random::FlipCoin(), c.expected);
    }
}

TEST(RandomTest, VectorsDrawTheirAxesInOrder) {
    {
        RandomScript script;
        // Over [0, 4] the draws become 1, 2 and 4, in the order x, y, z.
        script.Value(0.25f).Value(0.5f).Value(1.0f);
        EXPECT_EQ(Random::Vector3(0.0f, 4.0f, false), (engine::Vector3{1.0f, 2.0f, 4.0f}));
    }
    {
        RandomScript script;
        // With the last argument true, one draw serves all three axes, so a single queued value is
        // enough.
        script.Value(0.25f);
        EXPECT_EQ(Random::Vector3(0.0f, 4.0f, true), (engine::Vector3{1.0f, 1.0f, 1.0f}));
        EXPECT_EQ(script.drawsTaken(), 1u);
    }
    {
        RandomScript script;
        script.Value(0.75f).Value(0.0f);
        EXPECT_EQ(Random::Vector2(0.0f, 4.0f, false), (engine::Vector2{3.0f, 0.0f}));
    }
    {
        RandomScript script;
        // -2 + 1 * 4 = 2, written to both axes.
        script.Value(1.0f);
        EXPECT_EQ(Random::Vector2(-2.0f, 2.0f, true), (engine::Vector2{2.0f, 2.0f}));
    }
    {
        // Each axis over its own range: x in [0, 10], y in [-1, 1], z in [5, 6].
        RandomScript script;
        script.Value(0.5f).Value(0.0f).Value(1.0f);
        EXPECT_EQ(
            Random::Vector3(engine::Vector3{0.0f, -1.0f, 5.0f}, engine::Vector3{10.0f, 1.0f, 6.0f}),
            (engine::Vector3{5.0f, -1.0f, 6.0f}));
    }
    {
        RandomScript script;
        // x is 0 + 1 * 3 = 3 and y is 2 + 0.5 * 2 = 3, so equal results here come from two
        // different draws.
        script.Value(1.0f).Value(0.5f);
        EXPECT_EQ(Random::Vector2(engine::Vector2{0.0f, 2.0f}, engine::Vector2{3.0f, 4.0f}),
                  (engine::Vector2{3.0f, 3.0f}));
    }
    {
        RandomScript script;
        // Both ends of the unit range can be returned, including 1.
        script.Value(0.0f).Value(1.0f);
        EXPECT_EQ(Random::Range01(), 0.0f);
        EXPECT_EQ(Random::Range01(), 1.0f);
    }
}

}  // namespace
}  // namespace Tovik
