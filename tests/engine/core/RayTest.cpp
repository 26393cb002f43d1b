#include "engine/core/Ray.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RayTest, ConstructorNormalisesDirection) {
    const Ray ray({1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 10.0f});
    EXPECT_EQ(ray.direction, Vector3::forward());
    EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1.0f, 2.0f, 5.5f));
    // A zero direction stays zero rather than turning into NaN.
    const Ray still({1.0f, 2.0f, 3.0f}, Vector3::zero());
    EXPECT_EQ(still.direction, Vector3::zero());
    EXPECT_EQ(still.GetPoint(100.0f), Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace engine
