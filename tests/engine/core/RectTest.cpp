/*
 * Checks a rectangle stored as a minimum corner plus width and height: which points it contains,
 * how its edge setters trade position against size, and when two rectangles overlap.
 */
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    const Rect rect{10.0f, 20.0f, 30.0f, 40.0f};
    struct Case {
        const char* name;
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {"centre", rect.center(), true},           {"minimum corner", {10.0f, 20.0f}, true},
        {"maximum x edge", {40.0f, 30.0f}, false}, {"maximum y edge", {20.0f, 60.0f}, false},
        {"left of it", {9.9f, 30.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rect.Contains(c.point), c.inside);
    }
    // A negative width puts the maximum x (-5) below the minimum (0), so no x can satisfy both
    // bounds.
    EXPECT_FALSE((Rect{0.0f, 0.0f, -5.0f, 5.0f}).Contains({-1.0f, 1.0f}));
}

TEST(RectTest, AccessorsAndEdgeSetters) {
    Rect rect = Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 10.0f);
    EXPECT_EQ(rect.width, 4.0f);
    EXPECT_EQ(rect.center(), Vector2(3.0f, 6.0f));
    EXPECT_EQ(rect.size(), Vector2(4.0f, 8.0f));
    // Moving the minimum x keeps the maximum at 5, so the width grows from 4 to 5; the centre and
    // minimum below rely on that width.
    rect.SetXMin(0.0f);
    EXPECT_EQ(rect.xMax(), 5.0f);
    EXPECT_EQ(rect.width, 5.0f);
    rect.SetCenter({0.0f, 0.0f});
    EXPECT_EQ(rect.min(), Vector2(-2.5f, -4.0f));
    EXPECT_EQ(Rect::PointToNormalized(rect, {0.0f, 4.0f}), Vector2(0.5f, 1.0f));
    EXPECT_EQ(Rect::NormalizedToPoint(rect, {1.0f, 0.0f}), Vector2(2.5f, -4.0f));
}

TEST(RectTest, TouchingRectsDoNotOverlap) {
    const Rect a{0.0f, 0.0f, 10.0f, 10.0f};
    EXPECT_TRUE(a.Overlaps({5.0f, 5.0f, 10.0f, 10.0f}));
    EXPECT_FALSE(a.Overlaps({10.0f, 0.0f, 10.0f, 10.0f}));
    EXPECT_FALSE(a.Overlaps({0.0f, -20.0f, 10.0f, 5.0f}));
}

}  // namespace
}  // namespace engine
