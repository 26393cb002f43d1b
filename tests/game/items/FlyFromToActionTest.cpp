/*
 * Plays a lid's flight from its resting local pose to a set end pose, followed by a bounce and one
 * completion event. The tests start the flight, step frames and compare the lid's local transform
 * and the completion counter kept by SetUp's subscription. Returning to the start cancels the
 * flight without completing it and leaves the action ready to fly again.
 */
#include "game/items/FlyFromToAction.h"

#include "tests/game/items/BoxTestKit.h"

#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

namespace {

using box_test::BoxFixture;
using engine::Vector3;
using engine::test::Near;

class FlyFromToActionTest : public BoxFixture {
protected:
    void SetUp() override {
        BoxFixture::SetUp();
        engine::Ref<engine::GameObject> parent = engine::GameObject::Create("Parent");
        // The parent stands off the origin so that local and world poses differ: the local end (0,
        // 1, -1) is (10, 1, -1) in the world.
        parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
        engine::Ref<engine::GameObject> lid = engine::GameObject::Create("Lid");
        lid->transform().SetParent(&parent->transform(), false);
        lid->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        action_ = &lid->AddComponent<FlyFromToAction>();
        action_->SetEndLocalPose({0.0f, 1.0f, -1.0f}, {0.0f, 0.0f, 90.0f});
        action_->ActionCompleted.Subscribe([this] { ++completions_; });
    }

    engine::Transform& Lid() const { return action_->transform(); }

    FlyFromToAction* action_ = nullptr;
    int completions_ = 0;
};

TEST_F(FlyFromToActionTest, FliesOnceToTheEndPoseThenBounces) {
    action_->DoThing();
    // Asking again right after DoThing must not add a flight: the count is still 1 after 46 + 30 +
    // 100 frames.
    action_->FlyTo();
    EXPECT_TRUE(action_->IsFlown());
    Steps(46);  // past the 0.9 s flight
    EXPECT_TRUE(Near(Lid().localPosition(), {0.0f, 1.0f, -1.0f}));
    EXPECT_TRUE(Near(Lid().localRotation(), engine::Quaternion::Euler(0.0f, 0.0f, 90.0f)));
    EXPECT_EQ(completions_, 0) << "the bounce comes first";
    Steps(30);
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(Near(Lid().localScale(), Vector3::one()));
    Steps(100);
    EXPECT_EQ(completions_, 1);
}

TEST_F(FlyFromToActionTest, ReturnToStartStopsTheFlightAndAllowsAnother) {
    action_->FlyTo();
    Steps(20);
    action_->ReturnToStartPosition();
    EXPECT_FALSE(action_->IsFlown());
    EXPECT_TRUE(Near(Lid().localPosition(), {0.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(Near(Lid().localRotation(), engine::Quaternion::identity()));
    // A full flight with its bounce fits in 76 frames above, so 100 would expose one still
    // running.
    Steps(100);
    EXPECT_EQ(completions_, 0) << "a stopped flight never completes";
    EXPECT_TRUE(Near(Lid().localPosition(), {0.0f, 2.0f, 0.0f}));

    action_->FlyTo();
    Steps(100);
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(Near(Lid().localPosition(), {0.0f, 1.0f, -1.0f}));
}

}  // namespace
