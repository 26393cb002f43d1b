/*
 * Checks exact equality, hashing, arithmetic and rounding of integer 2D vectors.
 */
#include "engine/core/Vector2Int.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace engine {
namespace {

TEST(Vector2IntTest, EqualityIsExactAndHashable) {
    EXPECT_EQ(Vector2Int(3, -4), Vector2Int(3, -4));
    EXPECT_NE(Vector2Int(3, -4), Vector2Int(3, -3));
    // The order looks at x first: 1 is below 2, so the larger y does not count.
    EXPECT_LT(Vector2Int(1, 9), Vector2Int(2, 0));
    const std::unordered_set<Vector2Int> cells{{0, 0}, {0, 1}, {1, 0}, {0, 1}};
    EXPECT_EQ(cells.size(), 3u);
}

TEST(Vector2IntTest, FloatFactorGivesFloatVector) {
    const Vector2 half = Vector2Int{3, 5} * 0.5f;
    EXPECT_EQ(half, Vector2(1.5f, 2.5f));
    EXPECT_EQ(Vector2Int(3, 5) * 2, Vector2Int(6, 10));
    // Integer division drops the fraction toward zero, so -7 / 2 is -3 and not -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
}

TEST(Vector2IntTest, RoundingFollowsMathf) {
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
    // In float the product rounds to 57; in double it would stay just below and floor to 56.
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 0.57f * 100.0f}), Vector2Int(-1, 57));
    EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 0.1f}), Vector2Int(0, 1));
    Vector2Int v{-5, 12};
    v.Clamp({0, 0}, {10, 10});
    EXPECT_EQ(v, Vector2Int(0, 10));
}

}  // namespace
}  // namespace engine
