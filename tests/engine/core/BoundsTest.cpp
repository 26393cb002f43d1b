/*
 * Checks an axis-aligned box stored as a centre and half-sizes: its derived corners, its overlap
 * tests, how it grows, and where a ray enters it. Faces count as part of the box throughout.
 */
#include "engine/core/Bounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(BoundsTest, FieldsAreCentreAndExtents) {
    // The second vector is half the size, so a centre of 1 and an extent of 1 on x span 0 to 2.
    // FromCenterSize below takes the full size instead.
    const Bounds box{{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}};
    EXPECT_EQ(box.size(), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(box.min(), Vector3::zero());
    EXPECT_EQ(box.max(), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(Bounds::FromCenterSize({1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}), box);
    EXPECT_EQ(Bounds::FromMinMax(Vector3::zero(), {2.0f, 4.0f, 6.0f}), box);
}

TEST(BoundsTest, ContainsAndIntersectsIncludeFaces) {
    const Bounds unit = Bounds::FromMinMax(Vector3::zero(), Vector3::one());
    EXPECT_TRUE(unit.Contains({0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(unit.Contains(Vector3::one()));
    EXPECT_FALSE(unit.Contains({1.01f, 0.5f, 0.5f}));
    // The boxes share just the face at x = 1, which is enough to intersect.
    EXPECT_TRUE(unit.Intersects(Bounds::FromMinMax({1.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f})));
    EXPECT_FALSE(unit.Intersects(Bounds::FromMinMax({1.1f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f})));
    // These overlap fully on x and y, but the gap on z alone keeps them apart.
    EXPECT_FALSE(unit.Intersects(Bounds::FromMinMax({0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 4.0f})));
}

TEST(BoundsTest, EncapsulateAndExpandGrow) {
    Bounds box = Bounds::FromMinMax(Vector3::zero(), Vector3::one());
    box.Encapsulate(Vector3{3.0f, -1.0f, 0.5f});
    EXPECT_EQ(box.min(), Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(box.max(), Vector3(3.0f, 1.0f, 1.0f));
    // This box spans -1 to 1 on x and y and 9 to 11 on z. Each step here works on the box the
    // previous one left.
    box.Encapsulate(Bounds{{0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}});
    EXPECT_EQ(box.min(), Vector3(-1.0f, -1.0f, 0.0f));
    EXPECT_EQ(box.max(), Vector3(3.0f, 1.0f, 11.0f));
    // The amount is added to the full size, so each face moves out by half of it, here 1.
    box.Expand(2.0f);
    EXPECT_EQ(box.min(), Vector3(-2.0f, -2.0f, -1.0f));
    EXPECT_EQ(box.ClosestPoint({10.0f, 0.0f, 0.0f}), Vector3(4.0f, 0.0f, 0.0f));
    // The nearest point is (4, 0, 0), two units away, and the result is that distance squared.
    EXPECT_FLOAT_EQ(box.SqrDistance({6.0f, 0.0f, 0.0f}), 4.0f);
}

// The box spans -1 to 1 on each axis, so the head-on ray from z = -5 travels 4 to the near face. A
// ray that starts inside enters at distance 0.
TEST(BoundsTest, IntersectRayReportsEntryDistance) {
    const Bounds box{Vector3::zero(), Vector3::one()};
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        float distance;
    };
    const Case cases[] = {
        {"head on", Ray({0, 0, -5}, Vector3::forward()), true, 4.0f},
        {"from inside", Ray({0, 0, 0}, Vector3::up()), true, 0.0f},
        {"pointing away", Ray({0, 0, -5}, Vector3::back()), false, 0.0f},
        {"parallel outside", Ray({0, 2, -5}, Vector3::forward()), false, 0.0f},
        {"diagonal", Ray({-3, -3, 0}, {1, 1, 0}), true, 2.0f * std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float distance = 0.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit);
        // The distance is compared for hits alone; a miss makes no promise about it here.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace engine
