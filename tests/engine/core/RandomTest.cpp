/*
 * Checks the random numbers, from raw 32-bit draws up to ranges, points and rotations. Draws come
 * from a seeded generator or, once a source is installed, from a script, which lets a test choose
 * the exact bits and count how many were used. The global generator is shared state, so the
 * fixture resets it around each test. Two things are pinned throughout: which value a draw maps
 * to, and how many draws a call takes, since both decide what a seed reproduces.
 */
#include "engine/core/Random.h"

#include "engine/core/UsageError.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t Lowest = 0;
constexpr std::uint32_t Highest = 0xFFFFFFFFu;
// Exactly half of 2^32, the number of possible draws.
constexpr std::uint32_t Half = 0x80000000u;

/// Leaves the global generator seeded and unscripted for the next test.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(1); }
    void TearDown() override {
        // The source is global: a script left installed would go on answering in the next test and
        // throw once its draws ran out.
        Random::SetSource(nullptr);
        Random::Seed(1);
    }

    // Replaces the current source with a fresh script. The returned pointer shares ownership with
    // the test, which can count draws or append more while the script is in use.
    std::shared_ptr<ScriptedRandomSource> Script(std::vector<std::uint32_t> draws) {
        auto source = std::make_shared<ScriptedRandomSource>(std::move(draws));
        Random::SetSource(source);
        return source;
    }
};

TEST_F(RandomTest, GeneratorMatchesThePcg32ReferenceStream) {
    // Published first outputs of PCG32 for state 42, stream 54.
    Random::Generator generator(42, 54);
    const std::uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                      0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (const std::uint32_t draw : expected) {
        EXPECT_EQ(generator.NextDraw(), draw);
    }
}

TEST_F(RandomTest, SeededGlobalGivesTheGoldenSequence) {
    Random::Seed(20240601);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) {
        ints.push_back(Random::Range(0, 100));
    }
    // Each draw picks its place in the range as a fraction of 2^32: the first, 0x24f9c6ae, is
    // about 0.144 of the way and gives 14, the second is about 0.62 and gives 61.
    EXPECT_EQ(ints, (std::vector<int>{14, 61, 84, 90, 91, 91}));
    // Hexadecimal floats state the bits exactly, so even a change in rounding shows up.
    EXPECT_EQ(Random::value(), 0x1.667dc2p-4f);
    EXPECT_EQ(Random::value(), 0x1.9caf34p-1f);
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), -0x1.6fd758p+1f);

    // A private generator with the same seed walks the same draws.
    Random::Generator generator(20240601);
    EXPECT_EQ(generator.NextDraw(), 0x24f9c6aeu);
    EXPECT_EQ(generator.NextDraw(), 0x9e9e9782u);
    // Two draws are already gone, so this is the third one and gives the third number of the list
    // above.
    EXPECT_EQ(generator.Range(0, 100), 84);
}

TEST_F(RandomTest, IntegerRangeTable) {
    struct Case {
        const char* name;
        std::uint32_t draw;
        int min;
        int max;
        int expected;
    };
    // The upper bound is excluded. For the full int span the width is 2^32 - 1, which does not fit
    // in an int; the highest draw gives an offset of 2^32 - 2 and so INT_MAX - 1.
    const Case cases[] = {
        {"lowest draw gives min", Lowest, 0, 10, 0},
        {"highest draw stays below max", Highest, 0, 10, 9},
        {"half way", Half, 0, 10, 5},
        {"negative span", Half, -3, 3, 0},
        {"single value", Highest, 4, 5, 4},
        {"empty range gives min", Highest, 5, 5, 5},
        {"reversed range gives min", Half, 7, 3, 7},
        {"full int span low", Lowest, INT_MIN, INT_MAX, INT_MIN},
        {"full int span high", Highest, INT_MIN, INT_MAX, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = Script({c.draw});
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected);
        // Empty and reversed ranges use up a draw as well, so the numbers that follow in a
        // sequence do not depend on the arguments.
        EXPECT_EQ(source->drawsTaken(), 1u);
    }
}

TEST_F(RandomTest, FloatRangeTableReachesBothEnds) {
    struct Case {
        const char* name;
        std::uint32_t draw;
        float min;
        float max;
        float expected;
    };
    // Unlike the integer range, both ends can be reached, and min may be the larger one. The span
    // from -3e38 to 3e38 is 6e38, more than a float can hold, so computing max - min in float
    // would give infinity.
    const Case cases[] = {
        {"lowest draw gives min", Lowest, 2.0f, 5.0f, 2.0f},
        {"highest draw gives max", Highest, 2.0f, 5.0f, 5.0f},
        {"reversed: lowest gives min", Lowest, 5.0f, 2.0f, 5.0f},
        {"reversed: highest gives max", Highest, 5.0f, 2.0f, 2.0f},
        {"empty range", Half, 3.0f, 3.0f, 3.0f},
        {"wider than the float range: low", Lowest, -3.0e38f, 3.0e38f, -3.0e38f},
        {"wider than the float range: high", Highest, -3.0e38f, 3.0e38f, 3.0e38f},
        // The top 24 bits decide; the low 8 are ignored.
        {"low bits ignored", 0x000000FFu, 2.0f, 5.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = Script({c.draw});
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected);
        EXPECT_EQ(source->drawsTaken(), 1u);
    }

    Script({Half, Half});
    const float middle = Random::Range(5.0f, 2.0f);
    EXPECT_GT(middle, 2.0f);
    EXPECT_LT(middle, 5.0f);
    // Not exactly 0: Half maps to 8388608 / 16777215, slightly more than one half, which leaves
    // about 1.8e31 at this width.
    EXPECT_LT(std::fabs(Random::Range(-3.0e38f, 3.0e38f)), 1.0e32f);
}

TEST_F(RandomTest, ValueIsA24BitFractionWithBothEnds) {
    struct Case {
        const char* name;
        std::uint32_t draw;
        float expected;
    };
    // The draw loses its low 8 bits and is divided by 2^24 - 1, so the highest one gives exactly
    // 1. One step is therefore 0x100 in the draw, and 0xFFFFFE00 gives 16777214 steps.
    const Case cases[] = {
        {"zero", Lowest, 0.0f},
        {"one", Highest, 1.0f},
        {"one step", 0x00000100u, 1.0f / 16777215.0f},
        {"half", Half, 8388608.0f / 16777215.0f},
        {"one step below one", 0xFFFFFE00u, 16777214.0f / 16777215.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({c.draw});
        EXPECT_EQ(Random::value(), c.expected);
    }
}

TEST_F(RandomTest, EveryCallTakesItsFixedNumberOfDraws) {
    struct Case {
        const char* name;
        std::function<void()> call;
        std::size_t draws;
    };
    const Case cases[] = {
        {"Range(int)", [] { Random::Range(0, 10); }, 1},
        {"Range(int) empty", [] { Random::Range(3, 3); }, 1},
        {"Range(int) reversed", [] { Random::Range(9, 1); }, 1},
        {"Range(float)", [] { Random::Range(0.0f, 1.0f); }, 1},
        {"Range(float) empty", [] { Random::Range(2.0f, 2.0f); }, 1},
        {"value", [] { Random::value(); }, 1},
        {"insideUnitCircle", [] { Random::insideUnitCircle(); }, 2},
        {"insideUnitSphere", [] { Random::insideUnitSphere(); }, 3},
        {"onUnitSphere", [] { Random::onUnitSphere(); }, 3},
        {"rotation", [] { Random::rotation(); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Eight draws are more than any case needs, so a call that takes too many fails on the
        // count and not by running out of script.
        const auto source = Script(std::vector<std::uint32_t>(8, Half));
        c.call();
        EXPECT_EQ(source->drawsTaken(), c.draws);
    }
}

TEST_F(RandomTest, VectorDrawsUseTheirDrawsInOrder) {
    // Height first (lowest = bottom of the sphere), then the angle, then the radius.
    Script({Lowest, Half, Highest});
    // The lowest height draw gives z = -1, and the highest radius draw puts the point on the
    // surface.
    const Vector3 bottom = Random::insideUnitSphere();
    EXPECT_FLOAT_EQ(bottom.z, -1.0f);
    EXPECT_NEAR(bottom.x, 0.0f, 1e-6f);
    EXPECT_NEAR(bottom.y, 0.0f, 1e-6f);

    Script({Highest, Lowest, Lowest});
    // A radius draw of 0 pulls the point to the centre whatever the height and angle.
    EXPECT_EQ(Random::insideUnitSphere(), Vector3::zero());

    Script({Half, Lowest, Lowest});
    // The same lowest third draw does not pull this point inwards: it stays at distance 1.
    const Vector3 equator = Random::onUnitSphere();
    EXPECT_NEAR(equator.x, 1.0f, 1e-6f);
    EXPECT_NEAR(equator.z, 0.0f, 1e-6f);

    // Angle first, then radius.
    Script({Lowest, Highest});
    const Vector2 rim = Random::insideUnitCircle();
    EXPECT_FLOAT_EQ(rim.x, 1.0f);
    EXPECT_FLOAT_EQ(rim.y, 0.0f);

    Script({Lowest, Lowest, Lowest});
    const Quaternion q = Random::rotation();
    // Three lowest draws give w = 0, a half turn about Y.
    EXPECT_EQ(q, (Quaternion{0.0f, 1.0f, 0.0f, 0.0f}));
}

TEST_F(RandomTest, VectorDrawsAreUniform) {
    // Seeded, so the counts are fixed; the bounds leave room for a different seed only.
    constexpr int Samples = 20000;
    Random::Generator generator(7);
    int innerBall = 0;
    int innerDisc = 0;
    int upperCap = 0;
    int sideCap = 0;
    int smallTurn = 0;
    int forwardCap = 0;
    for (int i = 0; i < Samples; ++i) {
        const Vector3 inside = generator.insideUnitSphere();
        // ASSERT ends the test at the first bad sample, where EXPECT could report thousands.
        ASSERT_LE(inside.magnitude(), 1.0f + 1e-6f);
        // Volume grows with the cube of the radius, so half the radius holds 1/8; a radius drawn
        // without that correction would crowd the centre.
        innerBall += inside.magnitude() < 0.5f ? 1 : 0;

        const Vector2 disc = generator.insideUnitCircle();
        ASSERT_LE(disc.magnitude(), 1.0f + 1e-6f);
        innerDisc += disc.magnitude() < 0.5f ? 1 : 0;

        const Vector3 on = generator.onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        // The area of a cap is proportional to its height: 0.5 out of 2 is 1/4. Counting along y
        // as well would reveal a bias tied to the z axis, which is built from its own draw.
        upperCap += on.z > 0.5f ? 1 : 0;
        sideCap += on.y > 0.5f ? 1 : 0;

        const Quaternion q = generator.rotation();
        ASSERT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
        // |w| is the cosine of half the turn, so a value above cos(45 degrees) means a turn below
        // 90. The absolute value is needed because q and -q are the same turn.
        smallTurn += std::fabs(q.w) > std::cos(0.25 * std::numbers::pi) ? 1 : 0;
        // Uniform rotations must also spread the turned forward vector evenly over the sphere, so
        // the cap share applies to it too.
        forwardCap += (q * Vector3::forward()).z > 0.5f ? 1 : 0;
    }
    const auto share = [](int count) { return count / static_cast<double>(Samples); };
    // Uniform shares: radius below 1/2 holds 1/8 of a ball and 1/4 of a disc; a cap above height
    // 1/2 holds 1/4 of a sphere (on any axis); turns below 90 degrees are (pi/2 - 1) / pi of all.
    EXPECT_NEAR(share(innerBall), 0.125, 0.01);
    EXPECT_NEAR(share(innerDisc), 0.25, 0.015);
    EXPECT_NEAR(share(upperCap), 0.25, 0.015);
    EXPECT_NEAR(share(sideCap), 0.25, 0.015);
    // The expected share is about 0.182. At 20000 samples one standard deviation is about 0.003,
    // so the bound is some four of them wide.
    EXPECT_NEAR(share(smallTurn), (0.5 * std::numbers::pi - 1.0) / std::numbers::pi, 0.012);
    EXPECT_NEAR(share(forwardCap), 0.25, 0.015);
}

TEST_F(RandomTest, PrivateGeneratorsAreIndependent) {
    Random::Seed(99);
    std::vector<int> reference;
    for (int i = 0; i < 5; ++i) {
        reference.push_back(Random::Range(INT_MIN, INT_MAX));
    }

    Random::Seed(99);
    Random::Generator a(5);
    Random::Generator b(5);
    Random::Generator other(6);
    std::vector<int> global;
    for (int i = 0; i < 5; ++i) {
        const std::uint32_t fromA = a.NextDraw();
        // If private generators shared state with the global one, these three extra draws would
        // shift the global sequence away from the reference.
        a.insideUnitSphere();  // a private burst between global draws
        global.push_back(Random::Range(INT_MIN, INT_MAX));
        EXPECT_EQ(b.NextDraw(), fromA);
        b.insideUnitSphere();
        EXPECT_NE(other.NextDraw(), fromA);
    }
    EXPECT_EQ(global, reference);

    // A copy takes over the current position in the sequence, so both continue with the same draw.
    Random::Generator copy = a;
    EXPECT_EQ(copy.NextDraw(), a.NextDraw());
}

TEST_F(RandomTest, ClearingTheSourceResumesTheSeededSequence) {
    Random::Seed(3);
    const int first = Random::Range(0, 1000);
    const int second = Random::Range(0, 1000);

    Random::Seed(3);
    EXPECT_EQ(Random::Range(0, 1000), first);
    // Two draws, one for each of the two calls made before the source is cleared.
    Script({Lowest, Lowest});
    EXPECT_EQ(Random::Range(0, 1000), 0);
    Random::Seed(3);  // reseeds the generator underneath, the script still answers
    EXPECT_EQ(Random::Range(0, 1000), 0);
    Random::SetSource(nullptr);
    // The scripted calls did not advance the generator underneath, so it starts from the new seed
    // with its first number.
    EXPECT_EQ(Random::Range(0, 1000), first);
    EXPECT_EQ(Random::Range(0, 1000), second);
}

TEST_F(RandomTest, ScriptHelpersLandOnTheirTargets) {
    struct Case {
        const char* name;
        int index;
        int count;
    };
    const Case cases[] = {
        {"single", 0, 1},
        {"first of two", 0, 2},
        {"last of two", 1, 2},
        {"middle of 3", 1, 3},
        {"last of 7", 6, 7},
        {"deep in 1000", 617, 1000},
        {"last of INT_MAX", INT_MAX - 1, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t draw = ScriptedRandomSource::DrawForIndex(c.index, c.count);
        // For index 1 of 2 the smallest draw is 0x80000000, and one less gives index 0. For index
        // 0 there is nothing below, so the second draw is not used.
        Script({draw, draw - 1});
        EXPECT_EQ(Random::Range(0, c.count), c.index);
        if (c.index > 0) {
            EXPECT_EQ(Random::Range(0, c.count), c.index - 1);  // it is the smallest such draw
        }
    }

    Script({ScriptedRandomSource::DrawForValue(0.0f), ScriptedRandomSource::DrawForValue(1.0f),
            ScriptedRandomSource::DrawForValue(0.25f)});
    EXPECT_EQ(Random::Range(-1.0f, 3.0f), -1.0f);
    EXPECT_EQ(Random::Range(-1.0f, 3.0f), 3.0f);
    // A quarter of the span of 4 added to -1 gives 0; the tolerance covers rounding to the nearest
    // 24-bit step.
    EXPECT_NEAR(Random::Range(-1.0f, 3.0f), 0.0f, 1e-6f);
}

TEST_F(RandomTest, ScriptMisuseThrows) {
    const auto source = Script({Half});
    Random::value();
    // The script held a single draw. Running out throws instead of repeating or falling back to
    // the seeded generator, so a test notices an unexpected extra draw.
    EXPECT_THROW(Random::value(), UsageError);
    // Appending works on the script already installed, even after it has run dry.
    source->Append(Lowest);
    EXPECT_EQ(Random::value(), 0.0f);

    // The index must lie in 0 to count - 1, which leaves no valid index when count is 0.
    EXPECT_THROW(ScriptedRandomSource::DrawForIndex(3, 3), UsageError);
    EXPECT_THROW(ScriptedRandomSource::DrawForIndex(-1, 3), UsageError);
    EXPECT_THROW(ScriptedRandomSource::DrawForIndex(0, 0), UsageError);
}

}  // namespace
}  // namespace engine
