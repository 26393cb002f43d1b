/*
 * Checks a box that collects items: its lid, its entrance animation, its bounce, how it is filled
 * from an order and how it refuses a wrong item. Items are spawned from templates and handed over
 * with a simulated collection, or dragged onto the box where refusal matters. Animations are
 * judged by stepping the clock to just before and just after the moment they should end. Bounces
 * share one tween id across boxes, so a collection in one box affects a bounce running in another.
 */
#include "game/items/TargetBox.h"

#include "game/customers/CustomersOrder.h"
#include "game/items/FlyFromToAction.h"
#include "game/items/NoInitTargetBox.h"
#include "tests/game/items/BoxTestKit.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using box_test::BoxFixture;
using engine::Vector3;
using engine::test::Near;

class TargetBoxTest : public BoxFixture {
protected:
    // The lid's start position and, below, its closing pose. LidStart is applied to the transform,
    // while the other two go to the fly action.
    static constexpr Vector3 LidStart{0.0f, 1.0f, 0.0f};
    static constexpr Vector3 LidEnd{0.0f, 1.0f, -1.0f};
    static constexpr Vector3 LidEndAngles{90.0f, 0.0f, 0.0f};

    void SetUp() override {
        BoxFixture::SetUp();
        apple_ = &Template("Apple", 1);
    }

    // A lid child of the box with its closing pose.
    FlyFromToAction& AddLid(TargetBox& box) {
        // The lid gets its position before the fly action is added, so the action finds the open
        // pose already in place. The handle child exists to show which lid operations reach
        // children.
        engine::Ref<engine::GameObject> lid = engine::GameObject::Create("Lid");
        lid->transform().SetParent(&box.transform(), false);
        lid->transform().SetLocalPosition(LidStart);
        engine::Ref<engine::GameObject> child = engine::GameObject::Create("LidHandle");
        child->transform().SetParent(&lid->transform(), false);
        FlyFromToAction& action = lid->AddComponent<FlyFromToAction>();
        action.SetEndLocalPose(LidEnd, LidEndAngles);
        box.SetLid(engine::Ref<FlyFromToAction>(&action));
        return action;
    }

    // Only the item list matters to these tests. Passing nullopt makes an order part without a
    // list, which is a different case from an empty list.
    static CustomersOrder OrderOf(std::optional<CustomersOrder::ItemList> items) {
        return CustomersOrder(TargetSetting{}, OrdersCategory{}, std::move(items), SortMode{},
                              std::nullopt);
    }

    Item* apple_ = nullptr;
};

TEST_F(TargetBoxTest, LidPosesOpenAndCloseAtOnce) {
    TargetBox& box = MakeBox<TargetBox>(Vector3::zero());
    FlyFromToAction& lid = AddLid(box);
    engine::Transform& pose = lid.transform();

    box.InstantClose();
    EXPECT_TRUE(Near(pose.localPosition(), LidEnd));
    EXPECT_TRUE(Near(pose.localRotation(), engine::Quaternion::Euler(LidEndAngles)));

    box.InstantOpen();
    EXPECT_TRUE(Near(pose.localPosition(), LidStart));
    EXPECT_TRUE(Near(pose.localRotation(), engine::Quaternion::identity()));

    // A pose given in the call is used in place of the one stored by SetEndLocalPose.
    box.InstantClose({1.0f, 2.0f, 3.0f}, {0.0f, 45.0f, 0.0f});
    EXPECT_TRUE(Near(pose.localPosition(), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(pose.localRotation(), engine::Quaternion::Euler(0.0f, 45.0f, 0.0f)));

    box.SetLidLayer(7);
    EXPECT_EQ(lid.gameObject().layer(), 7);
    EXPECT_EQ(pose.GetChild(0)->gameObject().layer(), 0) << "children keep their layer";
}

TEST_F(TargetBoxTest, ClosedLidHidesTheCollectedItemsWhenAsked) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hiding box" : "showing box");
        // Each pass starts a new world. SetUp also makes a new apple template, since the old
        // pointer belongs to the world just shut down.
        engine::Engine::Shutdown();
        SetUp();
        TargetBox& box = MakeBox<TargetBox>(Vector3::zero());
        box.SetHideItemsOnClose(hide);
        FlyFromToAction& lid = AddLid(box);
        // Two apples are wanted and one is collected, so the box is still incomplete when its lid
        // closes.
        box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(apple_)});
        Steps(1);  // start hook
        Item& apple = Spawn(*apple_, Away);
        box.SimulateCollectionOf(apple);

        lid.FlyTo();
        // Flight and bounce take 1.4 s together, which is 70 steps of 0.02 s. The item must still
        // be visible at 65 steps (1.3 s) and hidden, if asked for, at 75 (1.5 s).
        Steps(65);  // the 0.9 s flight and 0.5 s bounce are not over yet
        EXPECT_TRUE(apple.MeshRenderer()->enabled());
        Steps(10);
        EXPECT_EQ(apple.MeshRenderer()->enabled(), !hide);
    }
}

// Without a lid each of these calls must do nothing. The box's own layer is checked as well, so
// that a lid layer does not fall back onto the box.
TEST_F(TargetBoxTest, BoxWithoutLidIgnoresLidOperations) {
    TargetBox& box = MakeBox<TargetBox>(Vector3::zero());
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(apple_)});
    Steps(1);
    box.InstantOpen();
    box.InstantClose();
    box.InstantClose(Vector3::one(), Vector3::one());
    box.SetLidLayer(3);
    EXPECT_EQ(box.gameObject().layer(), 0);
    EXPECT_EQ(box.Lid(), nullptr);
    EXPECT_EQ(box.Description(), std::nullopt);
    EXPECT_TRUE(Near(box.CounterOffset(), Vector3::zero()));
}

TEST_F(TargetBoxTest, AppearAnimationWaitsForPlayThenFliesInAndBounces) {
    TargetBox& box = MakeBox<TargetBox>({1.0f, 0.0f, 2.0f});
    engine::Ref<engine::GameObject> graphics = engine::GameObject::Create("Graphics");
    graphics->transform().SetParent(&box.transform(), false);
    box.SetGraphics(engine::Ref<engine::Transform>(&graphics->transform()));

    // The argument is the delay, here 0.4 s. Preparing moves the box 8 units back along z, from 2
    // to -6, and leaves it there until it is played.
    box.PrepareForAnimateIn(0.2f + 0.1f * 2);
    EXPECT_TRUE(Near(box.transform().localPosition(), {1.0f, 0.0f, -6.0f}));
    Steps(30);
    EXPECT_TRUE(Near(box.transform().localPosition(), {1.0f, 0.0f, -6.0f})) << "paused";

    // The result is the whole duration: 0.4 s of delay plus 0.45 s of flight. A second call has
    // nothing left to start and returns zero.
    EXPECT_NEAR(box.PlayAnimateIn(), 0.85f, 1e-6f);
    EXPECT_EQ(box.PlayAnimateIn(), 0.0f) << "played once";
    Steps(20);
    EXPECT_TRUE(Near(box.transform().localPosition(), {1.0f, 0.0f, -6.0f})) << "0.4 s delay";
    // 43 steps since the start make 0.86 s, just past the 0.85 s total, so the box is home and its
    // arrival bounce has begun.
    Steps(23);
    EXPECT_TRUE(Near(box.transform().localPosition(), {1.0f, 0.0f, 2.0f}));
    // The arrival bounce: 1.07 at half of its 0.27 s.
    EXPECT_TRUE(engine::Tweens::IsTweening(BounceableBox::BounceTweenId));
    Steps(7);
    EXPECT_GT(graphics->transform().localScale().x, 1.06f);
    Steps(20);
    EXPECT_TRUE(Near(graphics->transform().localScale(), Vector3::one()));
}

TEST_F(TargetBoxTest, SecondPreparationStartsFromTheHomePosition) {
    TargetBox& box = MakeBox<TargetBox>({0.0f, 0.0f, 2.0f});
    box.PrepareForAnimateIn(0.0f);
    // The box already stands at -6 when it is prepared again. Measuring from there would put it at
    // -14, so the home position has to survive the first preparation. The later delay wins too:
    // 0.1 s plus 0.45 s gives 0.55 s.
    box.PrepareForAnimateIn(0.1f);
    EXPECT_TRUE(Near(box.transform().localPosition(), {0.0f, 0.0f, -6.0f}));
    EXPECT_NEAR(box.PlayAnimateIn(), 0.55f, 1e-6f);
    Steps(30);
    EXPECT_TRUE(Near(box.transform().localPosition(), {0.0f, 0.0f, 2.0f}));
    EXPECT_EQ(box.PlayAnimateIn(), 0.0f) << "nothing prepared";
}

TEST_F(TargetBoxTest, OrderInitialisationTakesThePartsItems) {
    TargetBox& box = MakeBox<TargetBox>(Vector3::zero());
    box.InitWith(
        OrderOf(CustomersOrder::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(apple_)}));
    EXPECT_EQ(box.ItemsTarget(), 2);
    EXPECT_TRUE(box.IsCollectibleItem(*apple_));

    engine::LogCapture capture;
    // An order part without a list empties the box, which wanted two apples until now, and logs
    // exactly one line.
    box.InitWith(OrderOf(std::nullopt));
    EXPECT_EQ(box.ItemsLeft(), 0);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "Box: an order part without target items");

    NoInitTargetBox& manual = MakeBox<NoInitTargetBox>(Away, 901);
    manual.InitWith(OrderOf(CustomersOrder::ItemList{engine::Ref<Item>(apple_)}));
    // This box type ignores the order form altogether: its collectible ids stay unset rather than
    // becoming an empty set.
    EXPECT_FALSE(manual.CollectibleIds().has_value());
    manual.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
    EXPECT_EQ(manual.ItemsLeft(), 1) << "the item list form still works";
}

TEST_F(TargetBoxTest, CollectionBounceStopsAnyBoxBounceFirst) {
    TargetBox& first = MakeBox<TargetBox>(Vector3::zero());
    TargetBox& second = MakeBox<TargetBox>(Away, 901);
    engine::Ref<engine::GameObject> firstGraphics = engine::GameObject::Create("G1");
    engine::Ref<engine::GameObject> secondGraphics = engine::GameObject::Create("G2");
    first.SetGraphics(engine::Ref<engine::Transform>(&firstGraphics->transform()));
    second.SetGraphics(engine::Ref<engine::Transform>(&secondGraphics->transform()));
    first.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(apple_)});
    second.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(apple_)});

    first.SimulateCollectionOf(Spawn(*apple_, Away));
    Steps(15);  // 0.3 s: the first bounce is running
    // The scale is taken in the middle of the bounce. Killing a tween leaves its target where it
    // was, so the first box must keep exactly this value instead of returning to one.
    const float frozen = firstGraphics->transform().localScale().x;
    ASSERT_GT(frozen, 1.0f);
    second.SimulateCollectionOf(Spawn(*apple_, Away));
    Steps(30);
    EXPECT_EQ(firstGraphics->transform().localScale().x, frozen) << "killed by the second";
    EXPECT_TRUE(Near(secondGraphics->transform().localScale(), Vector3::one()));
}

// The box wants an apple and is given a pear, so it refuses. In tap mode the refused item is
// thrown only if the box is forced to; otherwise no throw runs and the pear stays slow.
TEST_F(TargetBoxTest, TapModeRefusalStaysPutUnlessForced) {
    SetInputMode(InputModuleType::Tap);
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force ? "forced" : "not forced");
        TargetBox& box = MakeBox<TargetBox>(Vector3::zero(), force ? 902 : 903);
        box.SetForceThrowOut(force);
        box.SetThrowItemsVector({1.0f, 0.0f, 0.0f});
        box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
        Item& pear = Spawn(Template("Pear", 2), Away);
        // One event object serves the start and the end of the drag, as it would for a real
        // pointer.
        engine::PointerEventData data;
        BeginDrag(pear, data);
        pear.transform().SetPosition(box.transform().position());
        Steps(1);
        EndDrag(pear, data);
        Steps(1);
        EXPECT_EQ(pear.ThrowOperation.IsRunning(), force);
        EXPECT_EQ(pear.Rigidbody()->velocity().magnitude() > 1.0f, force);
        // Box and pear go before the next pass puts its own box at the same origin.
        engine::Destroy(&box.gameObject());
        engine::Destroy(&pear.gameObject());
        Steps(1);
    }
}

}  // namespace
