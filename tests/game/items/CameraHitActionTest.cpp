/*
 * Checks that a camera hit pushes an item's body straight away from the game camera, and that it
 * does nothing when the camera or the body is absent. The first test goes through a tap and its
 * invoker, while the second calls the action directly.
 */
#include "game/items/CameraHitAction.h"
#include "game/items/DoActionTapInvoker.h"

#include "tests/game/items/MechanismTestKit.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using engine::test::Near;

class CameraHitActionTest : public vendel::mechanisms_test::MechanismFixture {};

TEST_F(CameraHitActionTest, HitKnocksTheItemAwayFromTheViewerAtOnce) {
    const Vector3 at{3.0f, 0.0f, 4.0f};
    Item& item = MakeItem("Mug", at);
    auto& hit = item.gameObject().AddComponent<CameraHitAction>();
    // The invoker is handed the action to run, which links the tap below to the hit.
    item.gameObject().AddComponent<DoActionTapInvoker>(&hit);

    Tap(item);

    const engine::Rigidbody& body = *item.Rigidbody();
    const Vector3 away = (at - Vector3{0.0f, CameraHeight, 0.0f}).normalized();
    // The hit acts as an impulse, so the speed is force / mass with no time step in it, and it is
    // readable before any physics step runs.
    EXPECT_TRUE(Near(body.velocity(), away * (CameraHitAction::HitForce / body.mass())));
    EXPECT_LT(body.velocity().y, 0.0f);  // down, away from the camera above
}

TEST_F(CameraHitActionTest, HitDoesNothingWithoutACameraOrABody) {
    struct Case {
        const char* name;
        bool withCamera;
        bool withBody;
    };
    const Case cases[] = {{"no game camera", false, true}, {"no body", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (!c.withCamera) {
            // The step lets the destruction take effect before the item is made and hit.
            engine::Destroy(&camera->gameObject());
            Steps(1);
        }
        Item& item = MakeItem("Mug", {3.0f, 0.0f, 4.0f});
        // Kept before the item's link is cleared, so the velocity of the unlinked body can still
        // be read.
        engine::Rigidbody* body = item.Rigidbody();
        if (!c.withBody) {
            item.SetRigidbody(nullptr);
        }

        item.gameObject().AddComponent<CameraHitAction>().DoThing();
        EXPECT_EQ(body->velocity(), Vector3::zero());
    }
}

}  // namespace
