/*
 * Checks exact equality, hashing, rounding and the step from integer 3D vectors to float ones.
 */
#include "engine/core/Vector3Int.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace engine {
namespace {

TEST(Vector3IntTest, EqualityIsExactAndHashable) {
    EXPECT_EQ(Vector3Int(1, 2, 3), Vector3Int(1, 2, 3));
    EXPECT_NE(Vector3Int(1, 2, 3), Vector3Int(1, 2, 4));
    // One cell is listed twice, so four entries leave three.
    const std::unordered_set<Vector3Int> cells{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(cells.size(), 3u);
}

TEST(Vector3IntTest, ArithmeticAndConversions) {
    const Vector3 scaled = Vector3Int{2, 4, 6} * 0.25f;
    EXPECT_EQ(scaled, Vector3(0.5f, 1.0f, 1.5f));
    // The sum of two integer vectors converts to a float vector without a cast.
    const Vector3 widened = Vector3Int::forward() + Vector3Int::up();
    EXPECT_EQ(widened, Vector3(0.0f, 1.0f, 1.0f));
    // Halves go to the even neighbour, for negative values too.
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
    EXPECT_EQ(Vector3Int::Max({1, 5, -3}, {2, 0, -4}), Vector3Int(2, 5, -3));
}

}  // namespace
}  // namespace engine
