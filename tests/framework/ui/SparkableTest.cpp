/*
 * Checks that a sparkle moves its object to the start x on waking, slides x to the end value over
 * the duration while y stays put, and reports completion once.
 */
#include "framework/ui/Sparkable.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace PlexaTools {
namespace {

using engine::GameObject;

class SparkableTest : public test::FrameworkFixture {};

TEST_F(SparkableTest, StartsAtFromAndSlidesToToOnce) {
    GameObject& go = *GameObject::Create("Shine");
    go.SetActive(false);
    go.transform().SetLocalPosition({7.0f, 2.0f, 3.0f});
    auto& sparkable = go.AddComponent<Sparkable>();
    sparkable.SetFrom(-100.0f);
    sparkable.SetTo(100.0f);
    sparkable.SetDuration(0.5f);
    go.SetActive(true);
    EXPECT_EQ(go.transform().localPosition(), engine::Vector3(-100.0f, 2.0f, 3.0f));

    int done = 0;
    sparkable.Sparkle([&] { ++done; });
    // Three steps make 0.375 s, short of the 0.5 s duration. The next three bring it to 0.75 s,
    // past the end, where x must rest at 100 and not run beyond it.
    for (int i = 0; i < 3; ++i) {
        engine::Engine::Step(0.125);
    }
    EXPECT_EQ(done, 0);
    for (int i = 0; i < 3; ++i) {
        engine::Engine::Step(0.125);
    }
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(go.transform().localPosition().y, 2.0f);
}

}  // namespace
}  // namespace PlexaTools
