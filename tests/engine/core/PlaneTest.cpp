/*
 * Checks planes held as a unit normal and a signed distance, built from a point or from three
 * points. Tables of cases drive the raycast and three-point tests, and the rest work through one
 * plane by hand. The sign rule ties them together: distances are positive on the side the normal
 * points to, and the stored distance is the negated height of the plane along its normal.
 */
#include "engine/core/Plane.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlaneTest, RaycastFrontBehindAndParallel) {
    // The ground, y = 0, facing up.
    const Plane ground(Vector3::up(), Vector3::zero());
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        // Signed distance along the ray: negative when the plane lies behind the origin, 0 for a
        // parallel ray or an origin on the plane.
        float enter;
    };
    const Case cases[] = {
        {"straight down from above", Ray({0, 5, 0}, Vector3::down()), true, 5.0f},
        {"slanted from above", Ray({0, 3, 0}, {0, -3, 4}), true, 5.0f},
        {"from below, facing up", Ray({0, -2, 0}, Vector3::up()), true, 2.0f},
        {"plane behind the origin", Ray({0, 5, 0}, Vector3::up()), false, -5.0f},
        {"parallel above", Ray({0, 1, 0}, Vector3::forward()), false, 0.0f},
        {"parallel in the plane", Ray({0, 0, 0}, Vector3::right()), false, 0.0f},
        {"origin on the plane", Ray({0, 0, 0}, Vector3::down()), false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The odd start value shows that Raycast writes enter on a miss too.
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        // The slanted ray's direction (0, -3, 4) has length 5 and becomes (0, -0.6, 0.8), so a
        // height of 3 is used up after 3 / 0.6 = 5 units.
        EXPECT_FLOAT_EQ(enter, c.enter);
    }
}

TEST(PlaneTest, OffsetPlaneRaycastHitsAtItsHeight) {
    const Plane table(Vector3::up(), Vector3{0.0f, 2.0f, 0.0f});
    EXPECT_FLOAT_EQ(table.distance, -2.0f);
    const Ray ray({1.0f, 10.0f, -1.0f}, Vector3::down());
    float enter = 0.0f;
    ASSERT_TRUE(table.Raycast(ray, enter));
    EXPECT_EQ(ray.GetPoint(enter), Vector3(1.0f, 2.0f, -1.0f));
}

TEST(PlaneTest, Set3PointsTakesNormalFromCrossOfEdges) {
    struct Case {
        const char* name;
        Vector3 a;
        Vector3 b;
        Vector3 c;
        Vector3 normal;
        float distance;
    };
    const Case cases[] = {
        // Cross(right, forward) is down in this convention.
        {"x then z", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, Vector3::down(), 0.0f},
        {"z then x", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, Vector3::up(), 0.0f},
        {"raised, unnormalised edges", {0, 2, 0}, {0, 2, 5}, {3, 2, 0}, Vector3::up(), -2.0f},
        {"collinear points give a zero normal",
         {0, 0, 0},
         {1, 0, 0},
         {2, 0, 0},
         Vector3::zero(),
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plane plane;
        plane.Set3Points(c.a, c.b, c.c);
        // The normal follows Cross(b - a, c - a). For the raised case (0, 0, 5) x (3, 0, 0) is (0,
        // 15, 0), which normalises to up.
        EXPECT_EQ(plane.normal, c.normal);
        EXPECT_FLOAT_EQ(plane.distance, c.distance);
        const Plane built(c.a, c.b, c.c);
        EXPECT_EQ(built.normal, c.normal);
    }
}

TEST(PlaneTest, DistanceSideAndClosestPoint) {
    // The normal is passed with length 4 and must be normalised, or the distances below would come
    // out four times too large.
    const Plane wall(Vector3::right() * 4.0f, Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_EQ(wall.normal, Vector3::right());
    EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({3.0f, 7.0f, 1.0f}), 2.0f);
    EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({-1.0f, 0.0f, 0.0f}), -2.0f);
    EXPECT_TRUE(wall.GetSide({3.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(wall.GetSide({0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(wall.SameSide({2.0f, 0.0f, 0.0f}, {9.0f, 1.0f, 1.0f}));
    EXPECT_EQ(wall.ClosestPointOnPlane({5.0f, 2.0f, 3.0f}), Vector3(1.0f, 2.0f, 3.0f));
    const Plane flipped = wall.flipped();
    // Flipping keeps the plane in place and swaps its sides, so 2 becomes -2.
    EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint({3.0f, 7.0f, 1.0f}), -2.0f);
}

}  // namespace
}  // namespace engine
