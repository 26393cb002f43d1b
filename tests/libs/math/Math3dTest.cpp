/*
 * Covers plane intersections, the closest point between two lines, projections onto lines and
 * segments, and the nearest point on a polygon's outline. Several functions return success as a
 * bool and write their results to reference arguments, so the tests preload those with odd values
 * to see what a failed call leaves behind. Parallel input, segment ends and outlines with too few
 * vertices get the closest attention.
 */
#include "libs/math/Math3d.h"

#include "engine/core/Mathf.h"
#include "engine/core/Plane.h"
#include "engine/core/Vector3.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Tovik {
namespace {

using engine::Plane;
using engine::Vector3;
using engine::test::Near;

TEST(Math3dTest, PlanesAtAnAngleMeetOnALineInBoth) {
    struct Case {
        const char* name;
        Vector3 normalA;
        Vector3 pointA;
        Vector3 normalB;
        Vector3 pointB;
    };
    // The first pair is the planes y = 2 and z = 5. They meet along x, which is also the cross
    // product of (0, 1, 0) and (0, 0, 1).
    const Case cases[] = {
        {"floor and wall", {0, 1, 0}, {0, 2, 0}, {0, 0, 1}, {0, 0, 5}},
        {"slanted pair", Vector3{1, 1, 0}.normalized(), {3, 0, 0}, {0, 0, -1}, {1, 1, 4}},
        {"wall and a steep ramp",
         {1, 0, 0},
         {-2, 0, 0},
         Vector3{0.2f, 1, 0}.normalized(),
         {0, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 point;
        Vector3 direction;
        ASSERT_TRUE(Math3d::PlanePlaneIntersection(point, direction, c.normalA, c.pointA, c.normalB,
                                                   c.pointB));
        // The direction is the plain cross product, not scaled to unit length: for unit normals
        // its length is the sine of the angle between the planes.
        EXPECT_TRUE(Near(direction, Vector3::Cross(c.normalA, c.normalB)));
        const Plane a(c.normalA, c.pointA);
        const Plane b(c.normalB, c.pointB);
        // Any valid point on the line would do, so the test does not expect a particular one.
        // Instead it samples the line at three places and requires zero distance to both planes.
        for (const float along : {0.0f, 3.0f, -7.0f}) {
            const Vector3 onLine = point + direction * along;
            EXPECT_NEAR(a.GetDistanceToPoint(onLine), 0.0f, 1e-4f);
            EXPECT_NEAR(b.GetDistanceToPoint(onLine), 0.0f, 1e-4f);
        }
    }
}

TEST(Math3dTest, NearlyParallelPlanesDoNotMeet) {
    struct Case {
        const char* name;
        float degrees;
        bool meets;
    };
    // The test is on the squared sine of the angle: 0.006 lies near 4.44 degrees.
    const Case cases[] = {
        {"parallel", 0.0f, false},
        {"two degrees", 2.0f, false},
        {"four degrees", 4.0f, false},
        {"five degrees", 5.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float radians = c.degrees * engine::Mathf::Deg2Rad;
        // Tilts the up vector by the angle, so the cross product with (0, 1, 0) is (0, 0, -sin).
        // Squared, that is about 0.0049 at four degrees and 0.0076 at five, on either side of the
        // limit.
        const Vector3 tilted{std::sin(radians), std::cos(radians), 0.0f};
        // Preloaded with 9 so that the checks below can tell a written result from an untouched
        // one.
        Vector3 point{9, 9, 9};
        Vector3 direction{9, 9, 9};
        EXPECT_EQ(Math3d::PlanePlaneIntersection(point, direction, {0, 1, 0}, {0, 0, 0}, tilted,
                                                 {0, 1, 0}),
                  c.meets);
        // The direction is written even when the planes count as parallel; only the point is reset
        // to zero.
        EXPECT_TRUE(Near(direction, Vector3::Cross({0, 1, 0}, tilted)));
        if (!c.meets) {
            EXPECT_EQ(point, Vector3::zero());
        }
    }
}

TEST(Math3dTest, PlaneFormUsesEachPlanesPointNearestThePosition) {
    const Plane floor({0, 1, 0}, Vector3{0, 1, 0});
    const Plane wall({1, 0, 0}, Vector3{4, 0, 0});
    Vector3 point;
    Vector3 direction;
    // The points nearest (10, 10, 10) are (10, 1, 10) on the floor and (4, 10, 10) on the wall.
    // The line runs along z at x = 4 and y = 1, so z is left unchecked below.
    ASSERT_TRUE(Math3d::PlanePlaneIntersection(point, direction, floor, wall, {10, 10, 10}));
    EXPECT_NEAR(point.x, 4.0f, 1e-5f);
    EXPECT_NEAR(point.y, 1.0f, 1e-5f);
    EXPECT_TRUE(Near(direction, {0, 0, -1}));
}

TEST(Math3dTest, ClosestPointOnLineOfTwoLines) {
    Vector3 closest{5, 5, 5};
    // Line 1 along x through the origin, line 2 along z through (3, 2, 0).
    ASSERT_TRUE(Math3d::ClosestPointOnLine(closest, {0, 0, 0}, {2, 0, 0}, {3, 2, 0}, {0, 0, 1}));
    EXPECT_TRUE(Near(closest, {3, 0, 0}));
    // The answer lies on the first line, and the directions need not have unit length. Seen along
    // z, the second line is the point (4, 0), and its nearest point on (t, 1 + t) is at t = (4 -
    // 1) / 2 = 1.5.
    ASSERT_TRUE(Math3d::ClosestPointOnLine(closest, {0, 1, 0}, {1, 1, 0}, {4, 0, 2}, {0, 0, 3}));
    EXPECT_TRUE(Near(closest, {1.5f, 2.5f, 0}));

    // Preloaded again so that the zero below can only come from the failing call. Opposite
    // directions count as parallel too.
    closest = {5, 5, 5};
    EXPECT_FALSE(Math3d::ClosestPointOnLine(closest, {0, 0, 0}, {1, 0, 0}, {0, 3, 0}, {-2, 0, 0}));
    EXPECT_EQ(closest, Vector3::zero());
}

TEST(Math3dTest, ProjectionsOnLinesAndSegments) {
    EXPECT_TRUE(Near(Math3d::ProjectPointOnLine({1, 1, 1}, {0, 1, 0}, {5, 4, 7}), {1, 4, 1}));

    struct Case {
        const char* name;
        Vector3 point;
        Vector3 expected;
        int side;  // of the point's own projection
    };
    const Vector3 a{1, 0, 0};
    const Vector3 b{5, 0, 0};
    // Side 0 means between the ends, 1 behind a and 2 beyond b. The ends are not treated alike: a
    // point exactly on a gives 1, one exactly on b gives 0.
    const Case cases[] = {
        {"beside the middle", {3, 4, -2}, {3, 0, 0}, 0},
        {"behind a", {-2, 1, 0}, a, 1},
        {"on a", {1, 3, 0}, a, 1},
        {"beyond b", {9, -1, 1}, b, 2},
        {"on b", {5, 2, 0}, b, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 projected = Math3d::ProjectPointOnLineSegment(a, b, c.point);
        EXPECT_TRUE(Near(projected, c.expected));
        // The side is asked for the projection onto the endless line, not onto the segment. (9,
        // -1, 1) projects to (9, 0, 0), which is side 2; held to the segment it would be b itself
        // and give 0.
        EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(
                      a, b, Math3d::ProjectPointOnLine(a, {1, 0, 0}, c.point)),
                  c.side);
    }
    // Exactly the ends, not merely close to them.
    const Vector3 behind = Math3d::ProjectPointOnLineSegment(a, b, {-2, 1, 0});
    const Vector3 beyond = Math3d::ProjectPointOnLineSegment(a, b, {9, -1, 1});
    EXPECT_TRUE(behind.x == a.x && behind.y == a.y && behind.z == a.z);
    EXPECT_TRUE(beyond.x == b.x && beyond.y == b.y && beyond.z == b.z);
    // A zero-length segment has only its start.
    EXPECT_TRUE(Near(Math3d::ProjectPointOnLineSegment(a, a, {7, 7, 7}), a));
}

TEST(Math3dTest, ClosestPointOnPolygonOutline) {
    const std::vector<Vector3> square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    struct Case {
        const char* name;
        Vector3 point;
        bool close;
        Vector3 expected;
    };
    // Without the closing side, (0.5, 2.5) is no longer 0.5 from the left edge; the top is nearest
    // at 1.5, against 2.5 for the bottom. A height above the plane adds equally to all the
    // distances here and does not change which edge wins.
    const Case cases[] = {
        {"inside, nearest the bottom", {2, 1, 0}, true, {2, 0, 0}},
        {"inside, nearest the left", {0.5f, 2.5f, 0}, true, {0, 2.5f, 0}},
        {"open outline ignores the closing side", {0.5f, 2.5f, 0}, false, {0.5f, 4, 0}},
        {"outside a corner", {6, 7, 0}, true, {4, 4, 0}},
        {"above the plane", {2, 3.5f, 5}, true, {2, 4, 0}},
        // Equally near the bottom and the right: the earlier edge wins.
        {"a tie", {3, 1, 0}, true, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(Math3d::ClosestPointOnPolygon(c.point, square, c.close), c.expected));
    }
    // With no edge to measure against, the point itself comes back: that holds for an empty
    // outline and for a single open vertex. Closing a single vertex makes an edge of zero length,
    // and the answer becomes that vertex.
    const Vector3 p{3, 2, 1};
    EXPECT_TRUE(Near(Math3d::ClosestPointOnPolygon(p, std::vector<Vector3>{}, true), p));
    EXPECT_TRUE(Near(Math3d::ClosestPointOnPolygon(p, std::vector<Vector3>{{1, 1, 1}}, false), p));
    EXPECT_TRUE(
        Near(Math3d::ClosestPointOnPolygon(p, std::vector<Vector3>{{1, 1, 1}}, true), {1, 1, 1}));
}

}  // namespace
}  // namespace Tovik
