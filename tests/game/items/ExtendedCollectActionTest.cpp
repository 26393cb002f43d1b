/*
 * Steps an item's collect action through a tap and checks its flight, its refusal and its events.
 * A wanted item becomes kinematic, rises, waits a moment, speeds up towards a point above the box
 * and is given back to physics there; from then on it is the box that collects it. A refused item
 * hops and bounces instead. The fixture supplies an apple and a pear template, a box that wants
 * one apple and a shared event list. Time moves in steps of 0.02 s, and the container is bound
 * before the first tap.
 */
#include "game/items/ExtendedCollectAction.h"

#include "game/items/BaseBox.h"
#include "game/items/ItemsLibrary.h"
#include "tests/game/items/BoxTestKit.h"
#include "tests/libs/RandomScript.h"

#include "framework/app/DeviceHapticsTaptic.h"

#include "engine/core/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/services/HapticsRecorder.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using box_test::BoxFixture;
using engine::Vector3;
using engine::test::Near;

class ExtendedCollectActionTest : public BoxFixture {
protected:
    // Some tests shut the engine down and call this again for each case. The template pointers are
    // assigned afresh here, but the event list is not emptied, so a test that reads it after a
    // restart clears it first.
    void SetUp() override {
        BoxFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
        Steps(1);  // so the tap frame has a game-time delta
    }

    BaseBox& Box(Vector3 position) {
        BaseBox& box = MakeBox<BaseBox>(position);
        box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
        return box;
    }

    // The box may be null, which gives an action with no container. The end event notes the
    // kinematic flag at the moment it fires, so "ended kinematic=0" proves that the body was
    // already back with physics when listeners heard of it.
    ExtendedCollectAction& ActionOn(Item& item, BaseBox* box) {
        ExtendedCollectAction& action = item.gameObject().AddComponent<ExtendedCollectAction>();
        action.BindContainer(engine::Ref<BaseBox>(box));
        action.CollectionStarted.Subscribe(
            [this](ExtendedCollectAction&) { events_.push_back("started"); });
        action.CollectionEnded.Subscribe([this](ExtendedCollectAction& a) {
            events_.push_back(std::string("ended kinematic=") +
                              (a.Item()->IsKinematic() ? "1" : "0"));
        });
        return action;
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(ExtendedCollectActionTest, WantedItemRisesWaitsAcceleratesAndEndsOverTheBox) {
    struct Case {
        const char* name;
        Vector3 box;
    };
    const Case cases[] = {
        {"box to the left", {-3.0f, 0.0f, 0.0f}},
        {"box to the right", {3.0f, 0.0f, 0.0f}},
        {"box in front", {0.0f, 0.0f, 3.0f}},
        {"box behind", {0.0f, 0.0f, -3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Shutdown();
        events_.clear();
        SetUp();
        BaseBox& box = Box(c.box);
        Item& item = Spawn(*apple_, {0.0f, 0.5f, 0.0f});
        ExtendedCollectAction& action = ActionOn(item, &box);
        Steps(1);
        // The flight aims above the box, not at its origin: CollectableHeight is added to the
        // box's y, which makes 1.2 in the tests that spell the end point out.
        const Vector3 end = c.box + Vector3{0.0f, box.CollectableHeight(), 0.0f};
        // The box lies level with the origin, so this direction is horizontal. Projecting the
        // item's position on it measures the way covered towards the box and leaves the lift out.
        const Vector3 direction = (c.box - Vector3::zero()).normalized();

        action.DoThing();
        EXPECT_EQ(events_, std::vector<std::string>{"started"});
        EXPECT_TRUE(item.IsKinematic());
        EXPECT_TRUE(action.IsCollecting());
        // The moves of the first 0.1 s (tap frame included) keep the start point.
        Steps(4);
        // The tap frame and four steps make 5 x 0.02 = 0.1 s, the whole of the delay. The lift is
        // already under way in that time, so height and ground position have to be checked apart.
        EXPECT_NEAR(item.transform().position().x, 0.0f, 1e-5f);
        EXPECT_NEAR(item.transform().position().z, 0.0f, 1e-5f);
        EXPECT_GT(item.transform().position().y, 0.5f) << "rising";
        EXPECT_LT(item.transform().position().y, end.y);
        // At 0.2 s the lift is over.
        Steps(6);
        // Ten steps and the tap frame come to 0.22 s, just past the lift. The ground movement
        // began at 0.1 s, so the two overlap and the item is both at full height and on its way.
        EXPECT_NEAR(item.transform().position().y, end.y, 1e-5f);
        float progress = Vector3::Dot(item.transform().position(), direction);
        EXPECT_GT(progress, 0.0f) << "moving towards the box after the delay";
        int frames = 0;
        // The limit of 200 steps, or 4 s, ends the loop if the flight never does. Progress may
        // stand still but must not fall, so an overshoot followed by a return would be caught.
        while (action.IsCollecting() && frames < 200) {
            Steps(1);
            const float now = Vector3::Dot(item.transform().position(), direction);
            EXPECT_GE(now, progress);
            progress = now;
            ++frames;
        }
        EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended kinematic=0"}));
        EXPECT_TRUE(Near(item.transform().position(), end, 1e-5f));
        EXPECT_GT(action.CurrentSpeed(), ExtendedCollectAction::CollectionSpeed);
        Steps(1);
        EXPECT_TRUE(Near(item.transform().position(), end, 1e-3f))
            << "no pending move pulls it back";
    }
}

TEST_F(ExtendedCollectActionTest, FlightRunsOnScaledTime) {
    BaseBox& box = Box({3.0f, 0.0f, 0.0f});
    Item& apple = Spawn(*apple_, Vector3::zero());
    apple.DragRotationMode = Item::RotationMode::None;
    ExtendedCollectAction& action = ActionOn(apple, &box);
    engine::Time::SetTimeScale(0.0f);
    // The scale is set one step before the tap, so that the tap frame itself already has no game
    // time. Otherwise the item would move a little in that first frame.
    Steps(1);
    action.Collect();
    Steps(30);
    EXPECT_TRUE(action.IsCollecting());
    EXPECT_TRUE(Near(apple.transform().position(), Vector3::zero()));
    // The speed starts at CollectionSpeed and grows with game time, so it has not changed after
    // thirty steps at scale zero.
    EXPECT_EQ(action.CurrentSpeed(), ExtendedCollectAction::CollectionSpeed);
    engine::Time::SetTimeScale(1.0f);
    Steps(60);
    EXPECT_FALSE(action.IsCollecting());
    EXPECT_TRUE(Near(apple.transform().position(), {3.0f, 1.2f, 0.0f}));
}

TEST_F(ExtendedCollectActionTest, ItemAlreadyAtTheEndPointEndsOnTheFirstFrame) {
    BaseBox& box = Box({2.0f, 0.0f, 1.0f});
    Item& item = Spawn(*apple_, {2.0f, 0.0f, 1.0f});
    ExtendedCollectAction& action = ActionOn(item, &box);
    // The item differs from the end point only in height, 0 against 1.2. Both events arrive inside
    // this call, without a step, and the item is put at the full height at once instead of going
    // through the lift.
    action.Collect();
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended kinematic=0"}));
    EXPECT_TRUE(Near(item.transform().position(), {2.0f, 1.2f, 1.0f}));
    EXPECT_FALSE(action.IsCollecting());
}

TEST_F(ExtendedCollectActionTest, AcceptedTapPlaysTheSoftHapticOnlyWhenEnabled) {
    engine::GameObject::Create("Haptics")->AddComponent<DeviceHapticsTaptic>();
    for (const bool taptic : {true, false}) {
        SCOPED_TRACE(taptic ? "taptic on" : "taptic off");
        // A new recorder for each pass starts its count at zero. The emoji count runs on through
        // both passes, which is why 1 and then 2 are expected: the emoji appears whether or not
        // the haptic is enabled.
        engine::HapticsRecorder haptics;
        BaseBox& box = Box({3.0f, 0.0f, 0.0f});
        Item& apple = Spawn(*apple_, Vector3::zero());
        ExtendedCollectAction& action = ActionOn(apple, &box);
        action.SetTapticEnabled(taptic);
        action.Collect();
        EXPECT_EQ(haptics.Count("Play"), taptic ? 1u : 0u);
        if (taptic) {
            EXPECT_EQ(haptics.Last("Play")->arguments.at(0), "Soft");
        }
        EXPECT_EQ(emoji.positive, taptic ? 1 : 2);
    }
}

TEST_F(ExtendedCollectActionTest, RandomOffsetTurnsAboutTheBox) {
    BaseBox& box = Box({0.0f, 0.0f, 5.0f});
    box.SetCollectableHeight(1.0f);
    Item& item = Spawn(*apple_, {2.0f, 0.0f, 5.0f});
    item.DragRotationMode = Item::RotationMode::None;
    ExtendedCollectAction& action = ActionOn(item, &box);
    action.SetRandomTargetPositionOffset(2.0f);
    {
        // Angle 90 degrees, then radius 1: (1, h, 0) turned about up points along -Z.
        Tovik::test::RandomScript script;
        // The radius is 0.5 x 2 = 1, so the end point is (0, 1, 5) + (0, 0, -1) = (0, 1, 4). The
        // script is gone before the flight is stepped, so both draws have to be made inside
        // Collect. Mode None keeps the turn from drawing numbers of its own.
        script.Value(0.25f).Value(0.5f);
        action.Collect();
        EXPECT_EQ(script.drawsTaken(), 2u);
    }
    for (int i = 0; i < 200 && action.IsCollecting(); ++i) {
        Steps(1);
    }
    EXPECT_TRUE(Near(item.transform().position(), {0.0f, 1.0f, 4.0f}, 1e-4f));
}

TEST_F(ExtendedCollectActionTest, RefusalBouncesAndHopsOnceForTwoQuickTaps) {
    BaseBox& box = Box({3.0f, 0.0f, 0.0f});
    Item& pear = Spawn(*pear_, Vector3::zero());
    ExtendedCollectAction& action = ActionOn(pear, &box);
    action.DoThing();
    // The second tap falls into the bounce started by the first and is dropped whole: no second
    // emoji and no second push.
    action.DoThing();
    EXPECT_EQ(emoji.negative, 1);
    EXPECT_EQ(emoji.positive, 0);
    EXPECT_TRUE(events_.empty());
    Steps(1);
    // One step of mass x 300 along a tilt of at most 15 degrees: 6 units per second.
    const Vector3 velocity = pear.Rigidbody()->velocity();
    // Mass cancels out, leaving 300 x 0.02 = 6; a second push would have raised it well above
    // that. The cosine of 15 degrees is about 0.966, which gives the lower limit for the upward
    // part.
    EXPECT_NEAR(velocity.magnitude(), 6.0f, 1e-3f);
    EXPECT_GE(velocity.y, 6.0f * 0.965f);
    Steps(4);
    EXPECT_GT(pear.transform().localScale().x, 1.05f) << "bouncing";
    // IsCollecting is also true during a refusal's bounce, so it tells that the action is busy and
    // not that the item is on its way to the box.
    EXPECT_TRUE(action.IsCollecting());
    Steps(7);
    EXPECT_TRUE(Near(pear.transform().localScale(), Vector3::one()));
    EXPECT_FALSE(action.IsCollecting());
    action.DoThing();
    EXPECT_EQ(emoji.negative, 2) << "taps count again after the bounce";
}

TEST_F(ExtendedCollectActionTest, MissingOrDisabledBoxRefuses) {
    for (const bool hasBox : {false, true}) {
        SCOPED_TRACE(hasBox ? "disabled box" : "no box");
        engine::Engine::Shutdown();
        SetUp();
        // Both passes count from zero, so each has to produce its own single refusal.
        emoji = {};
        BaseBox& box = Box({3.0f, 0.0f, 0.0f});
        box.SetEnabled(false);
        Item& apple = Spawn(*apple_, Vector3::zero());
        ExtendedCollectAction& action = ActionOn(apple, hasBox ? &box : nullptr);
        action.Collect();
        EXPECT_EQ(emoji.negative, 1);
        EXPECT_TRUE(events_.empty());
        EXPECT_FALSE(apple.IsKinematic());
    }
}

TEST_F(ExtendedCollectActionTest, CollectedItemIgnoresTaps) {
    BaseBox& box = Box({3.0f, 0.0f, 0.0f});
    Item& apple = Spawn(*apple_, Vector3::zero());
    ExtendedCollectAction& action = ActionOn(apple, &box);
    // This is neither accepted nor refused: a collected item gives no emoji of either kind and no
    // bounce, so the check for it has to come before the box is asked.
    apple.SetIsCollected(true);
    action.Collect();
    EXPECT_EQ(emoji.positive + emoji.negative, 0);
    EXPECT_FALSE(action.IsCollecting());
    EXPECT_TRUE(events_.empty());
}

TEST_F(ExtendedCollectActionTest, TurnFollowsTheItemsRotationMode) {
    using Mode = Item::RotationMode;
    const engine::Quaternion tilted = engine::Quaternion::Euler(80.0f, 30.0f, 0.0f);
    const engine::Quaternion original = engine::Quaternion::Euler(0.0f, 45.0f, 0.0f);
    struct Case {
        const char* name;
        Mode mode;
        bool inCatalogue;
        engine::Quaternion expected;
    };
    const Case cases[] = {
        {"none keeps the rotation", Mode::None, true, tilted},
        {"original takes the catalogue template's", Mode::Original, true, original},
        {"original without a catalogue entry keeps it", Mode::Original, false, tilted},
        {"face stands the item up", Mode::Face, true,
         engine::Quaternion::FromToRotation(tilted * Vector3::up(), Vector3::up()) * tilted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Shutdown();
        SetUp();
        // The turn is set on the template and not on the spawned item, whose own rotation is
        // overwritten further down. The expected result can therefore come only from looking the
        // template up.
        apple_->transform().SetLocalRotation(original);
        auto library = std::make_unique<ItemsLibrary>();
        // Without the entry the template cannot be found through the library, and the action has
        // to leave the item's rotation as it is.
        if (c.inCatalogue) {
            ItemsCategory entry;
            entry.SetFreeItems({TemplateLink<Item>(apple_)});
            library->Categories().push_back(std::move(entry));
        }
        // The category goes in before the cache is built, since lookups rely on what the cache
        // took from it.
        library->BuildRuntimeCache();
        engine::Resources::Register<ItemsLibrary>("ItemsLibrary", std::move(library));
        BaseBox& box = Box({3.0f, 0.0f, 0.0f});
        Item& apple = Spawn(*apple_, Vector3::zero());
        apple.DragRotationMode = c.mode;
        // Set after spawning, so that every case starts from the same tilt. Face then adds the
        // shortest turn that brings the item's own up axis to world up.
        apple.transform().SetRotation(tilted);
        ExtendedCollectAction& action = ActionOn(apple, &box);
        action.Collect();
        Steps(20);  // past the 0.3 s turn
        EXPECT_TRUE(Near(apple.transform().rotation(), c.expected, 1e-4f));
        EXPECT_FALSE(engine::Tweens::IsTweening(
            engine::TweenId(engine::Ref<ExtendedCollectAction>(&action))));
    }
}

TEST_F(ExtendedCollectActionTest, RandomDeviationDrawsSignThenSizePerAxis) {
    BaseBox& box = Box({3.0f, 0.0f, 0.0f});
    Item& apple = Spawn(*apple_, Vector3::zero());
    apple.DragRotationMode = Item::RotationMode::RandomDeviation;
    const engine::Quaternion tilted = engine::Quaternion::Euler(0.0f, 0.0f, 60.0f);
    apple.transform().SetRotation(tilted);
    ExtendedCollectAction& action = ActionOn(apple, &box);
    {
        Tovik::test::RandomScript script;
        // End point angle and radius, then (sign, size) for x, y and z.
        script.Value(0.0f).Value(0.0f);
        // A sign draw of 1 gives plus and 0 gives minus, while the size runs from 40 at 0 to 70 at
        // 1. The pairs (1, 0), (0, 1) and (1, 0.5) thus become 40, -70 and 55 degrees.
        script.Value(1.0f).Value(0.0f).Value(0.0f).Value(1.0f).Value(1.0f).Value(0.5f);
        action.Collect();
        // Two draws for the end point and six for the axes. The first two are taken although no
        // offset was set, so the order of the script depends on them.
        EXPECT_EQ(script.drawsTaken(), 8u);
    }
    Steps(20);
    const engine::Quaternion face =
        engine::Quaternion::FromToRotation(tilted * Vector3::up(), Vector3::up());
    // Read from right to left: the item is stood up first and the deviation is applied to the
    // upright pose, so the tilt of 60 degrees leaves no trace in the size of the deviation.
    EXPECT_TRUE(Near(apple.transform().rotation(),
                     engine::Quaternion::Euler(40.0f, -70.0f, 55.0f) * face * tilted, 1e-4f));
}

TEST_F(ExtendedCollectActionTest, TappedItemFallsIntoTheBoxAndIsCollected) {
    SetInputMode(InputModuleType::Tap);
    BaseBox& box = Box({3.0f, 0.0f, 0.0f});
    box.SetAutoCatchItems(true);
    int collected = 0;
    box.ItemCollected.Subscribe([&collected](Item&) { ++collected; });
    Item& apple = Spawn(*apple_, Vector3::zero());
    // The flight ends above the box with the body free, and gravity has to bring it down from
    // there for the box to catch it.
    apple.Rigidbody()->SetUseGravity(true);
    ExtendedCollectAction& action = ActionOn(apple, &box);
    action.Collect();
    Steps(120);
    EXPECT_TRUE(apple.IsCollected());
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(apple.transform().parent(), &box.transform());
    action.Collect();
    EXPECT_EQ(emoji.positive, 1) << "a collected item takes no more taps";
}

TEST_F(ExtendedCollectActionTest, DestroyingTheItemMidFlightStopsEverything) {
    BaseBox& box = Box({3.0f, 0.0f, 0.0f});
    Item& apple = Spawn(*apple_, Vector3::zero());
    apple.DragRotationMode = Item::RotationMode::Face;
    apple.transform().SetRotation(engine::Quaternion::Euler(80.0f, 0.0f, 0.0f));
    ExtendedCollectAction& action = ActionOn(apple, &box);
    // The id is taken while the action is alive, because it is needed for the question asked after
    // the item has been destroyed.
    const engine::TweenId turn{engine::Ref<ExtendedCollectAction>(&action)};
    action.Collect();
    Steps(3);
    // The turn lasts 0.3 s and three steps are well inside it. The tilt of 80 degrees gives Face
    // something to do; without a running tween the next check would prove nothing.
    ASSERT_TRUE(engine::Tweens::IsTweening(turn));
    engine::Destroy(&apple.gameObject());
    EXPECT_FALSE(engine::Tweens::IsTweening(turn));
    Steps(60);
    // The end event stays out, so a listener that counts starts and ends cannot rely on getting a
    // pair for each item.
    EXPECT_EQ(events_, std::vector<std::string>{"started"});
}

}  // namespace
