/*
 * Exercises two drag processors and the hold point directly, without touches or a manager. Both
 * processors take Grab, Move and Free in that order: one ties the body to a hand object by a
 * spring, the other moves the body itself and glides it home after Free. The joint processor needs
 * Init first, which creates the hand.
 */
#include "game/items/ItemsHoldSettings.h"
#include "game/items/JointDragProcessor.h"
#include "game/items/UiDragProcessor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using engine::test::Near;

class DragProcessorsTest : public engine::test::PhysicsFixture {};

TEST_F(DragProcessorsTest, JointProcessorHangsTheBodyFromItsHandWhileGrabbed) {
    JointDragProcessor processor;
    processor.Init();
    engine::GameObject* hand = processor.HandObject();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->name(), "HandJoint");
    EXPECT_TRUE(hand->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FLOAT_EQ(processor.JointSpring(), 500.0f);
    EXPECT_FLOAT_EQ(processor.Damper(), 50.0f);
    EXPECT_FLOAT_EQ(processor.MinSpringDistance(), 0.2f);
    engine::Rigidbody& body = BodyOf(Ball("Apple", Vector3::zero()));

    // The hand goes to the third argument, at height 0.4, and not to the second at 7.5.
    processor.Grab(body, {0.0f, 7.5f, 0.0f}, {0.0f, 0.4f, 0.0f});
    EXPECT_TRUE(Near(hand->transform().position(), {0.0f, 0.4f, 0.0f}));
    EXPECT_EQ(hand->GetComponent<engine::SpringJoint>()->connectedBody(), &body);
    processor.Move({1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(Near(hand->transform().position(), {1.0f, 2.0f, 3.0f}));
    processor.Free();
    EXPECT_EQ(hand->GetComponent<engine::SpringJoint>()->connectedBody(), nullptr);

    // This reference does not keep the hand alive; it turns false once Deinit has destroyed the
    // object, which a plain pointer could not show.
    const engine::Ref<engine::GameObject> handRef = hand;
    processor.Deinit();
    EXPECT_FALSE(handRef);
    // Without a hand every call is a no-op.
    processor.Grab(body, Vector3::zero(), Vector3::zero());
    processor.Move(Vector3::zero());
    processor.Free();
    EXPECT_FLOAT_EQ(processor.JointSpring(), 0.0f);
}

TEST_F(DragProcessorsTest, UiProcessorGlidesTheReleasedBodyBackToItsParent) {
    engine::GameObject& slot = *engine::GameObject::Create("Slot").get();
    slot.transform().SetPosition({2.0f, 0.0f, 0.0f});
    engine::GameObject& icon = Ball("Icon", {2.0f, 0.0f, 0.0f});
    icon.transform().SetParent(&slot.transform());
    engine::Rigidbody& body = BodyOf(icon);
    body.SetIsKinematic(true);
    UiDragProcessor processor;

    processor.Grab(body, Vector3::zero(), Vector3::zero());
    processor.Move({5.0f, 1.0f, 0.0f});
    // The move reaches the body with the next physics step.
    Steps(1);
    EXPECT_TRUE(Near(body.position(), {5.0f, 1.0f, 0.0f}));

    processor.Free();
    // The body is let go at once, although its glide is still to run.
    EXPECT_EQ(processor.DraggedBody(), nullptr);
    Steps(35);  // 0.7 s: the 0.6 s glide and its last physics step
    EXPECT_TRUE(Near(body.position(), {2.0f, 0.0f, 0.0f}));
}

TEST_F(DragProcessorsTest, HoldPositionLiesTheDistanceInFrontOfTheSettings) {
    engine::GameObject& go = *engine::GameObject::Create("Hold").get();
    go.transform().SetPosition({1.0f, 2.0f, 3.0f});
    go.transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto& settings = go.AddComponent<ItemsHoldSettings>(2.0f);

    // A quarter turn about Y points forward along world X, so x is 1 + 2 = 3, and 1 + 4 = 5 after
    // the change.
    EXPECT_TRUE(Near(settings.GetItemHoldPosition(), {3.0f, 2.0f, 3.0f}));
    settings.SetItemHoldDistanceLocal(4.0f);
    EXPECT_TRUE(Near(settings.GetItemHoldPosition(), {5.0f, 2.0f, 3.0f}));
}

}  // namespace
