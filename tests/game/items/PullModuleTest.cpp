/*
 * Checks that a tap gives an item a velocity towards the game camera, and that a disabled module
 * or a missing camera leaves the velocity alone.
 */
#include "game/items/PullModule.h"

#include "tests/game/items/MechanismTestKit.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using engine::test::Near;

class PullModuleTest : public vendel::mechanisms_test::MechanismFixture {};

TEST_F(PullModuleTest, TapPullsTheItemTowardsTheViewerWhileEnabled) {
    const Vector3 at{-2.0f, 1.0f, 5.0f};
    Item& item = MakeItem("Handle", at);
    auto& pull = item.gameObject().AddComponent<PullModule>();
    const engine::Rigidbody& body = *item.Rigidbody();

    Tap(item);
    // From (-2, 1, 5) to the camera the offset is (2, 19, -5); normalising it leaves the speed to
    // PullForce over mass.
    const Vector3 towards = (Vector3{0.0f, CameraHeight, 0.0f} - at).normalized();
    const Vector3 once = towards * (PullModule::PullForce / body.mass());
    EXPECT_TRUE(Near(body.velocity(), once));

    pull.SetEnabled(false);
    Tap(item);
    EXPECT_TRUE(Near(body.velocity(), once));
}

TEST_F(PullModuleTest, TapWithoutAGameCameraDoesNothing) {
    engine::Destroy(&camera->gameObject());
    // Lets a step pass after the destroy, before the item is made and tapped.
    Steps(1);
    Item& item = MakeItem("Handle", {-2.0f, 1.0f, 5.0f});
    item.gameObject().AddComponent<PullModule>();

    Tap(item);
    EXPECT_EQ(item.Rigidbody()->velocity(), Vector3::zero());
}

}  // namespace
