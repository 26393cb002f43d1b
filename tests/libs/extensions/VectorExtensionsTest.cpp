/*
 * Covers the vector helpers: axis edits, clamping, projection, division, closest points, polygon
 * tests, averages and random picks. Most of the weight lies on degenerate input such as zero
 * normals, zero divisors, zero-length segments, collapsed polygons and empty lists, where plain
 * formulas would divide by zero or give a wrong answer. Random picks are made exact by scripted
 * draws.
 */
#include "libs/extensions/VectorExtensions.h"

#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "tests/engine/EngineFixture.h"
#include "tests/libs/RandomScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Tovik::Extensions {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::test::Near;

TEST(VectorExtensionsTest, AxisEditsReturnCopiesAndKeepTheOtherAxes) {
    const Vector3 v{1.0f, 2.0f, 3.0f};
    const Vector2 flat{1.0f, 2.0f};
    EXPECT_TRUE(Near(VectorExtensions::SetY(v, 9.0f), {1.0f, 9.0f, 3.0f}));
    EXPECT_TRUE(Near(VectorExtensions::TranslateY(v, -2.0f), {1.0f, 0.0f, 3.0f}));
    EXPECT_TRUE(Near(VectorExtensions::FlipZ(v), {1.0f, 2.0f, -3.0f}));
    // A 2D offset moves x and y and leaves depth alone.
    EXPECT_TRUE(Near(VectorExtensions::Translate(v, Vector2{1.0f, 1.0f}), {2.0f, 3.0f, 3.0f}));
    // A 2D point with three offsets is lifted to depth dZ.
    EXPECT_TRUE(Near(VectorExtensions::Translate(flat, 1.0f, 1.0f, 5.0f), {2.0f, 3.0f, 5.0f}));
    // Lifts the 2D point to 3D, with the added amount as its whole depth.
    EXPECT_TRUE(Near(VectorExtensions::AddZ(flat, -4.0f), {1.0f, 2.0f, -4.0f}));
    EXPECT_EQ(VectorExtensions::SetX(flat, 7.0f), (Vector2{7.0f, 2.0f}));
    EXPECT_EQ(VectorExtensions::FlipX(flat), (Vector2{-1.0f, 2.0f}));
    EXPECT_TRUE(Near(v, {1.0f, 2.0f, 3.0f}));
}

TEST(VectorExtensionsTest, ClampTreatsEachAxisOnItsOwn) {
    // x is lowered to 3, y is raised to 1 and z already lies inside.
    EXPECT_TRUE(
        Near(VectorExtensions::Clamp(Vector3{5.0f, 0.0f, 2.0f}, 1.0f, 3.0f), {3.0f, 1.0f, 2.0f}));
    EXPECT_EQ(VectorExtensions::Clamp(Vector2{-4.0f, 0.5f}, 0.0f, 1.0f), (Vector2{0.0f, 0.5f}));
}

TEST(VectorExtensionsTest, ProjectOnAVanishingNormalGivesZero) {
    // The result is the normal times dot(v, n) / dot(n, n), here 8 / 4 * (0, 2) = (0, 4). The
    // normal therefore need not have unit length.
    EXPECT_EQ(VectorExtensions::Project(Vector2{3.0f, 4.0f}, Vector2{0.0f, 2.0f}),
              (Vector2{0.0f, 4.0f}));
    EXPECT_EQ(VectorExtensions::Project(Vector2{3.0f, 4.0f}, Vector2{1.0f, 1.0f}),
              (Vector2{3.5f, 3.5f}));
    EXPECT_EQ(VectorExtensions::Project(Vector2{3.0f, 4.0f}, Vector2::zero()), Vector2::zero());
    // The normal is not zero, but its squared length of 1e-46 underflows to 0 in a float. Dividing
    // by it would give infinity, and infinity times the zero y would give NaN, so the guard has to
    // look at the squared length and not just at the components.
    const Vector2 tiny = VectorExtensions::Project(Vector2{3.0f, 4.0f}, Vector2{1e-23f, 0.0f});
    EXPECT_FALSE(std::isnan(tiny.x));
    EXPECT_EQ(tiny, Vector2::zero());
}

TEST(VectorExtensionsTest, DivideByZeroGivesInfinities) {
    const Vector3 q =
        VectorExtensions::Divide(Vector3{1.0f, -1.0f, 6.0f}, Vector3{0.0f, 0.0f, 3.0f});
    // isinf accepts either sign, so the sign is checked as well: it follows the numerator.
    EXPECT_TRUE(std::isinf(q.x) && q.x > 0.0f);
    EXPECT_TRUE(std::isinf(q.y) && q.y < 0.0f);
    EXPECT_EQ(q.z, 2.0f);
    EXPECT_EQ(VectorExtensions::Volume(Vector3{2.0f, 3.0f, 4.0f}), 24.0f);
    EXPECT_EQ(VectorExtensions::Area(Vector2{2.0f, 3.0f}), 6.0f);
}

TEST(VectorExtensionsTest, ClosestPointOnLineStaysOnTheSegment) {
    struct Case {
        const char* name;
        Vector3 point;
        Vector3 a;
        Vector3 b;
        Vector3 expected;
    };
    // The position along the segment is dot(p - a, b - a) / dot(b - a, b - a), held to 0..1. For
    // the slanted row it is 4 / 8, the midpoint; for the one beyond b it is 36 / 16 = 2.25, which
    // is held at 1. A zero-length segment would make it 0 / 0, so its start is expected instead.
    const Case cases[] = {
        {"beside the middle",
         {2.0f, 3.0f, 0.0f},
         {0.0f, 0.0f, 0.0f},
         {4.0f, 0.0f, 0.0f},
         {2.0f, 0.0f, 0.0f}},
        {"beyond b",
         {9.0f, 1.0f, 1.0f},
         {0.0f, 0.0f, 0.0f},
         {4.0f, 0.0f, 0.0f},
         {4.0f, 0.0f, 0.0f}},
        {"behind a",
         {-3.0f, -1.0f, 0.0f},
         {0.0f, 0.0f, 0.0f},
         {4.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 0.0f}},
        {"slanted", {0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 0.0f}},
        {"zero-length segment",
         {5.0f, 5.0f, 5.0f},
         {1.0f, 2.0f, 3.0f},
         {1.0f, 2.0f, 3.0f},
         {1.0f, 2.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 result = VectorExtensions::ClosestPointOnLine(c.point, c.a, c.b);
        EXPECT_TRUE(Near(result, c.expected));
    }
    // The ends come back exactly, not merely nearby.
    const Vector3 a{0.1f, 0.2f, 0.3f};
    // These coordinates have no exact float form, so a + (b - a) * 1 may miss b by a rounding
    // step. The comparisons by component therefore hold only if the end itself is returned.
    const Vector3 b{1.7f, -2.3f, 0.9f};
    const Vector3 beyond = VectorExtensions::ClosestPointOnLine({5.0f, -9.0f, 2.0f}, a, b);
    const Vector3 behind = VectorExtensions::ClosestPointOnLine({-5.0f, 9.0f, -2.0f}, a, b);
    EXPECT_TRUE(beyond.x == b.x && beyond.y == b.y && beyond.z == b.z);
    EXPECT_TRUE(behind.x == a.x && behind.y == a.y && behind.z == a.z);
}

TEST(VectorExtensionsTest, IsInPolygonForEitherWinding) {
    // The same square is listed in both directions. Which side of an edge counts as inside flips
    // with the direction, yet the answers must not.
    const std::vector<Vector3> counterClockwise{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const std::vector<Vector3> clockwise{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    struct Case {
        const char* name;
        Vector3 point;
        bool inside;
    };
    // Depth is ignored, and the border counts as inside. Lying on the line through an edge is not
    // enough: (2, 0) is on the bottom edge's line but past its end.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f, 0.0f}, true},
        {"centre at another depth", {0.5f, 0.5f, -7.0f}, true},
        {"on an edge", {0.5f, 0.0f, 0.0f}, true},
        {"on a vertex", {1.0f, 1.0f, 0.0f}, true},
        {"outside to the right", {1.5f, 0.5f, 0.0f}, false},
        {"outside diagonally", {2.0f, 2.0f, 0.0f}, false},
        {"on an edge's line beyond the edge", {2.0f, 0.0f, 0.0f}, false},
        {"on an edge's line before the edge", {0.0f, -3.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VectorExtensions::IsInPolygon(c.point, counterClockwise), c.inside);
        EXPECT_EQ(VectorExtensions::IsInPolygon(c.point, clockwise), c.inside);
    }
}

TEST(VectorExtensionsTest, IsInPolygonOfDegenerateOutlines) {
    struct Case {
        const char* name;
        std::vector<Vector2> vertices;
        Vector2 point;
        bool inside;
    };
    // Outlines without area still contain their own points: one vertex holds just itself, and
    // collinear vertices hold the stretch between the outermost two. A repeated vertex makes an
    // edge of zero length, which must not reject a point. For the slanted edge x + y = 4, (1, 1)
    // sums to 2 and is inside, while (3, 3) sums to 6 and is outside.
    const Case cases[] = {
        {"no vertices", {}, {0.0f, 0.0f}, false},
        {"one vertex, elsewhere", {{1.0f, 1.0f}}, {0.0f, 0.0f}, false},
        {"one vertex, on it", {{1.0f, 1.0f}}, {1.0f, 1.0f}, true},
        {"a segment, on it", {{0.0f, 0.0f}, {2.0f, 0.0f}}, {1.0f, 0.0f}, true},
        {"a segment, beside it", {{0.0f, 0.0f}, {2.0f, 0.0f}}, {1.0f, 1.0f}, false},
        {"a segment, on its line", {{0.0f, 0.0f}, {2.0f, 0.0f}}, {3.0f, 0.0f}, false},
        {"collinear vertices, between", {{0, 0}, {1, 0}, {2, 0}}, {1.5f, 0.0f}, true},
        {"collinear vertices, beyond", {{0, 0}, {1, 0}, {2, 0}}, {3.0f, 0.0f}, false},
        {"a repeated vertex", {{0, 0}, {1, 0}, {1, 0}, {1, 1}}, {0.7f, 0.5f}, true},
        // A vertex in the middle of the bottom edge must not cut the edge in two.
        {"a midpoint vertex, the far half of its edge",
         {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}},
         {0.75f, 0.0f},
         true},
        {"triangle, inside", {{0, 0}, {4, 0}, {0, 4}}, {1.0f, 1.0f}, true},
        {"triangle, past the slanted edge", {{0, 0}, {4, 0}, {0, 4}}, {3.0f, 3.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VectorExtensions::IsInPolygon(c.point, c.vertices), c.inside);
    }
}

TEST(VectorExtensionsTest, AverageOfNoVectorsIsZero) {
    // An empty list has a count of 0 to divide by, so zero is expected instead of NaN.
    EXPECT_EQ(VectorExtensions::Average(std::vector<Vector3>{}), Vector3::zero());
    EXPECT_EQ(VectorExtensions::Average(std::vector<Vector2>{}), Vector2::zero());
    EXPECT_TRUE(
        Near(VectorExtensions::Average(std::vector<Vector3>{{1, 2, 3}, {3, 2, 1}, {2, 5, 2}}),
             {2.0f, 3.0f, 2.0f}));
    EXPECT_EQ(VectorExtensions::Average(std::vector<Vector2>{{1, 0}, {0, 1}}),
              (Vector2{0.5f, 0.5f}));
}

TEST(VectorExtensionsTest, RandomBetweenDrawsFromTheHeldRange) {
    struct Case {
        const char* name;
        std::uint32_t draw;
        bool inclusiveMax;
        int expected;
    };
    // The pair (2, 5) holds 2, 3 and 4, and also 5 when the maximum is inclusive. The highest raw
    // draw must land on the last of these and never past it. Index 2 of four gives 2 + 2 = 4.
    const Case cases[] = {
        {"lowest", 0, false, 2},
        {"highest, exclusive", 0xFFFFFFFFu, false, 4},
        {"highest, inclusive", 0xFFFFFFFFu, true, 5},
        {"third of four, inclusive", engine::ScriptedRandomSource::DrawForIndex(2, 4), true, 4},
        {"second of three, exclusive", engine::ScriptedRandomSource::DrawForIndex(1, 3), false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RandomScript script;
        script.Raw(c.draw);
        EXPECT_EQ(VectorExtensions::RandomBetween(engine::Vector2Int{2, 5}, c.inclusiveMax),
                  c.expected);
    }
    // Built after the loop, when the scripts of the rows are gone. The float form includes its
    // upper end and takes one value per call, in order: -1 + 0 * 4, -1 + 1 * 4 and -1 + 0.5 * 4.
    test::RandomScript script;
    script.Value(0.0f).Value(1.0f).Value(0.5f);
    EXPECT_EQ(VectorExtensions::RandomBetween(Vector2{-1.0f, 3.0f}), -1.0f);
    EXPECT_EQ(VectorExtensions::RandomBetween(Vector2{-1.0f, 3.0f}), 3.0f);
    EXPECT_NEAR(VectorExtensions::RandomBetween(Vector2{-1.0f, 3.0f}), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Tovik::Extensions
