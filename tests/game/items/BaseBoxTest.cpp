/*
 * Checks how a box judges the items that enter its trigger. An item that is dragged in becomes the
 * processing item and is judged when its drag ends, while with auto-catch on a tossed item is
 * judged on entry. A wanted item is collected, parented and counted, and the last one completes
 * the box and disables it. A refused item is thrown out one frame later, through an operation kept
 * on the item itself. The tests place items by hand, step the engine so that the physics notices
 * them, and then read the item, the box and its events.
 */
#include "game/items/BaseBox.h"

#include "game/items/ActionModule.h"
#include "game/items/BounceableBox.h"
#include "game/items/DragInputManager.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/shared/Layers.h"
#include "tests/game/items/BoxTestKit.h"

#include "framework/app/DeviceHapticsTaptic.h"

#include "engine/core/Log.h"
#include "engine/services/HapticsRecorder.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using box_test::BoxFixture;
using engine::Vector3;

/// Notes the box's events in order, with the items left at each.
struct EventLog {
    std::vector<std::string> lines;

    // The handlers hold on to this log and to the box, so both must still be alive whenever an
    // event is raised.
    void Attach(BaseBox& box) {
        // The count is read inside the handler, so the line shows how it stood at the moment of
        // the event.
        box.TargetCompleted.Subscribe(
            [this, &box] { lines.push_back("completed left=" + std::to_string(box.ItemsLeft())); });
        box.ItemCollected.Subscribe(
            [this](Item& item) { lines.push_back("collected " + item.gameObject().name()); });
        box.TargetFailed.Subscribe([this] { lines.push_back("failed"); });
    }
};

/// An action that counts its runs.
class BoxCountingAction : public ActionModule {
public:
    void DoThing() override { ++runs; }
    int runs = 0;
};

/// The emoji box kinds say yes.
class EmojiBox : public BaseBox {
public:
    bool ShowsEmojiFeedback() const override { return true; }
};

class BaseBoxTest : public BoxFixture {
protected:
    // With the box at the origin, an item's position is also its offset from the box centre.
    static constexpr Vector3 BoxAt{0.0f, 0.0f, 0.0f};

    void SetUp() override {
        BoxFixture::SetUp();
        // Made again on each SetUp, so the tests that restart the engine for every case get fresh
        // pointers and not those of the engine they shut down.
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
    }

    // Drags the item into the box's trigger and lets the physics see it.
    static void DragIn(Item& item, engine::PointerEventData& data) {
        // The drag has to begin before the move: the item is then already held when it enters the
        // trigger, and is left alone until release. The other way round it would count as tossed
        // in.
        BeginDrag(item, data);
        item.transform().SetPosition(BoxAt);
        Steps(1);
    }

    // Drops it in without a drag.
    static void TossIn(Item& item) {
        item.transform().SetPosition(BoxAt);
        Steps(1);
    }

    // Templates, not items in play: the tests put them in the wanted lists and spawn copies of
    // them to drop.
    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
};

TEST_F(BaseBoxTest, WantedItemReleasedOverTheBoxIsCollectedAndParented) {
    engine::GameObject::Create("Input")->AddComponent<DragInputManager>();
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    // The list names the template while a spawned copy is dropped, so an item is matched by its
    // kind and not as an object.
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
    EventLog log;
    log.Attach(box);
    Item& apple = Spawn(*apple_, Away);
    apple.gameObject().SetName("apple");
    engine::PointerEventData data;

    DragIn(apple, data);
    EXPECT_FALSE(apple.IsCollected()) << "a dragged item is judged only on release";
    EXPECT_EQ(box.ProcessingItem(), &apple);
    EndDrag(apple, data);

    EXPECT_TRUE(apple.IsCollected());
    EXPECT_EQ(apple.transform().parent(), &box.transform());
    EXPECT_EQ(apple.gameObject().layer(), Layers::CollectedItems);
    const auto* drag = apple.gameObject().GetComponent<DragWithinRoomModule>();
    ASSERT_NE(drag, nullptr) << "added when missing";
    // The module stays on the item but is switched off, so that a collected item is not dragged
    // out again.
    EXPECT_FALSE(drag->enabled());
    // Completion is raised before the collected event of the same item, so listeners to the second
    // meet a box that has nothing left to collect.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"completed left=0", "collected apple"}));
    EXPECT_FALSE(box.enabled());
    EXPECT_EQ(box.ItemsCollected(), 1);
    // Sucked towards the box centre at the suck speed.
    EXPECT_NEAR(apple.Rigidbody()->velocity().magnitude(), 0.0f, 1e-4f)
        << "the item sits at the box centre, so the sucking vector is zero";
}

TEST_F(BaseBoxTest, UnwantedItemIsThrownOutAlongTheThrowVectorOneFrameLater) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    // This vector is longer than 1, so the check below also shows that the box normalises it: only
    // the direction counts, and the speed comes from ThrowForce.
    box.SetThrowItemsVector({0.0f, 1.0f, 1.0f});
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
    EventLog log;
    log.Attach(box);
    Item& pear = Spawn(*pear_, Away);
    engine::PointerEventData data;

    DragIn(pear, data);
    EndDrag(pear, data);
    EXPECT_FALSE(pear.IsCollected());
    EXPECT_TRUE(pear.ThrowOperation.IsRunning());
    EXPECT_NEAR(pear.Rigidbody()->velocity().magnitude(), 0.0f, 1e-4f) << "not before next frame";

    Steps(1);
    const Vector3 expected = Vector3{0.0f, 1.0f, 1.0f}.normalized() * BaseBox::ThrowForce;
    EXPECT_TRUE(engine::test::Near(pear.Rigidbody()->velocity(), expected));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(box.enabled());
    EXPECT_EQ(pear.transform().parent(), nullptr);
}

TEST_F(BaseBoxTest, ThrowOutPlaysTheFailureHapticOncePerThrow) {
    engine::GameObject::Create("Haptics")->AddComponent<DeviceHapticsTaptic>();
    engine::HapticsRecorder haptics;
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
    Item& pear = Spawn(*pear_, Away);
    engine::PointerEventData data;
    DragIn(pear, data);
    EndDrag(pear, data);
    // Refuses the same pear again in the same frame. The throw that is already waiting absorbs
    // this, so one haptic must come out and not two.
    box.TryCollect(true);
    EXPECT_EQ(haptics.Count("Play"), 0u) << "the throw waits a frame";
    Steps(1);
    ASSERT_EQ(haptics.Count("Play"), 1u);
    EXPECT_EQ(haptics.Last("Play")->arguments.at(0), "Failure");
}

TEST_F(BaseBoxTest, DropSequencesAgainstTwoApplesAndAPear) {
    struct Case {
        const char* name;
        std::vector<int> drops;  // 1 apple, 2 pear
        std::vector<bool> collected;
        int completions;
    };
    // The box wants two apples and a pear, and each collection uses up one entry. In {1, 1, 1, 2}
    // the first two drops take both apples, the third finds none left and is refused, and the pear
    // still finds its own entry.
    const Case cases[] = {
        {"apple apple pear completes on the pear", {1, 1, 2}, {true, true, true}, 1},
        {"a third apple before the pear is refused", {1, 1, 1, 2}, {true, true, false, true}, 1},
        {"pear first, then both apples", {2, 1, 1}, {true, true, true}, 1},
        {"an item after completion is refused", {1, 1, 2, 1}, {true, true, true, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts a new engine, otherwise the boxes and collected items of earlier cases
        // would still be at the same spot.
        engine::Engine::Shutdown();
        SetUp();
        BaseBox& box = MakeBox<BaseBox>(BoxAt);
        box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(apple_),
                                       engine::Ref<Item>(pear_)});
        int completions = 0;
        box.TargetCompleted.Subscribe([&completions] { ++completions; });
        for (std::size_t i = 0; i < c.drops.size(); ++i) {
            Item& item = Spawn(c.drops[i] == 1 ? *apple_ : *pear_, Away);
            engine::PointerEventData data;
            DragIn(item, data);
            EndDrag(item, data);
            EXPECT_EQ(item.IsCollected(), c.collected[i]) << "drop " << i;
            // Out of the trigger again unless collected.
            if (!item.IsCollected()) {
                item.transform().SetPosition(Away);
                Steps(1);
            }
        }
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(box.ItemsLeft(), 0);
    }
}

TEST_F(BaseBoxTest, EachReleaseJudgesItsOwnItem) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(apple_)});
    Item& apple = Spawn(*apple_, Away);
    Item& pear = Spawn(*pear_, Away);
    Item& second = Spawn(*apple_, Away);
    // The three drags overlap, so each item needs pointer data of its own.
    engine::PointerEventData appleDrag;
    engine::PointerEventData pearDrag;
    engine::PointerEventData secondDrag;

    DragIn(apple, appleDrag);
    DragIn(pear, pearDrag);
    ASSERT_EQ(box.ProcessingItem(), &pear) << "the last item in is the processing one";
    EndDrag(apple, appleDrag);
    EXPECT_TRUE(apple.IsCollected()) << "the apple's release judges the apple";

    // A second apple in, the pear leaves: only the pear is forgotten.
    DragIn(second, secondDrag);
    // The second apple entered after the pear, so the pear's exit must not clear the processing
    // item.
    pear.transform().SetPosition(Away);
    Steps(1);
    EndDrag(pear, pearDrag);
    EXPECT_FALSE(pear.ThrowOperation.IsRunning()) << "a release outside the box is not judged";
    EXPECT_EQ(box.ProcessingItem(), &second);
    EndDrag(second, secondDrag);
    EXPECT_TRUE(second.IsCollected());
}

TEST_F(BaseBoxTest, EveryReleaseInsideTheTriggerIsJudged) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
    Item& pear = Spawn(*pear_, Away);
    pear.SetIsKinematic(true);  // the throw cannot move it out
    engine::PointerEventData first;
    DragIn(pear, first);
    EndDrag(pear, first);
    EXPECT_FALSE(pear.IsCollected());
    // Thirty frames of 0.02 s are 0.6 s, and the cooldown lasts 0.5 s.
    Steps(30);  // past the throw's cooldown, still inside

    box.UpdateWithNewItems(BaseBox::ItemList{engine::Ref<Item>(pear_)});
    engine::PointerEventData second;
    // The pear has neither left nor entered since its first release, so this one has to be judged
    // without a new trigger entry.
    BeginDrag(pear, second);
    EndDrag(pear, second);
    EXPECT_TRUE(pear.IsCollected());
}

TEST_F(BaseBoxTest, ItemReleasedAfterCompletionIsThrownOut) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
    Item& late = Spawn(*apple_, Away);
    engine::PointerEventData lateDrag;
    DragIn(late, lateDrag);
    // Fills the only place while the other apple is still held over the box, so the box completes
    // in the middle of a drag.
    box.SimulateCollectionOf(Spawn(*apple_, Away));
    ASSERT_FALSE(box.enabled());

    EndDrag(late, lateDrag);
    EXPECT_FALSE(late.IsCollected());
    EXPECT_TRUE(late.ThrowOperation.IsRunning());

    // A completed box ignores what falls in.
    Item& another = Spawn(*apple_, Away);
    // Auto-catch would normally judge this item as it enters, so only the completed state can be
    // what keeps it out.
    box.SetAutoCatchItems(true);
    TossIn(another);
    EXPECT_FALSE(another.IsCollected());
    EXPECT_EQ(box.ProcessingItem(), &late);
}

TEST_F(BaseBoxTest, AutoCatchJudgesOnEntryWithoutNegativeEmoji) {
    struct Case {
        const char* name;
        bool autoCatch;
        bool wanted;
        bool collected;
        bool thrown;
        int positive;
    };
    const Case cases[] = {
        {"auto-catch takes a wanted item", true, true, true, false, 1},
        {"auto-catch throws an unwanted item", true, false, false, true, 0},
        {"without auto-catch nothing happens", false, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Shutdown();
        SetUp();
        // The counts of the previous case must not carry over into this one.
        emoji = {};
        EmojiBox& box = MakeBox<EmojiBox>(BoxAt);
        box.SetAutoCatchItems(c.autoCatch);
        box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
        Item& item = Spawn(c.wanted ? *apple_ : *pear_, Away);
        TossIn(item);
        EXPECT_EQ(item.IsCollected(), c.collected);
        EXPECT_EQ(item.ThrowOperation.IsRunning(), c.thrown);
        EXPECT_EQ(emoji.positive, c.positive);
        // This holds for the thrown item too: a refusal on entry shows no emoji, while a refused
        // release over an emoji box does.
        EXPECT_EQ(emoji.negative, 0);
    }
}

TEST_F(BaseBoxTest, EmojiOnlyFromEmojiBoxesAndOnlyForReleases) {
    struct Case {
        const char* name;
        bool emojiBox;
        bool wanted;
        int positive;
        int negative;
    };
    // A release counts as one positive or one negative emoji, depending on whether the item is
    // wanted, but only if the box says yes to showing them. The plain box relies on the base class
    // answer.
    const Case cases[] = {
        {"emoji box, wanted", true, true, 1, 0},
        {"emoji box, unwanted", true, false, 0, 1},
        {"plain box, wanted", false, true, 0, 0},
        {"plain box, unwanted", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Shutdown();
        SetUp();
        emoji = {};
        BaseBox& box =
            c.emojiBox ? static_cast<BaseBox&>(MakeBox<EmojiBox>(BoxAt)) : MakeBox<BaseBox>(BoxAt);
        box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
        Item& item = Spawn(c.wanted ? *apple_ : *pear_, Away);
        engine::PointerEventData data;
        DragIn(item, data);
        EndDrag(item, data);
        EXPECT_EQ(emoji.positive, c.positive);
        EXPECT_EQ(emoji.negative, c.negative);
    }
}

TEST_F(BaseBoxTest, CollectedItemScalesByTheFactorUnlessTheEndIsOne) {
    struct Case {
        const char* name;
        // Multiplies the item's own scale, so 0.5 on a scale of 2 ends at 1. A factor of 0 leaves
        // the item as it is and does not shrink it to nothing.
        float factor;
        float startScale;
        // The start plus three quarters of the change: from 1 to 0.5 this is 1 - 0.75 * 0.5 =
        // 0.625, and from 2 to 1 it is 2 - 0.75 * 1 = 1.25.
        float halfway;  // after 0.2 s
        float end;      // after 0.4 s
    };
    // The tween eases OutQuad: halfway in time is three quarters of the way.
    const Case cases[] = {
        {"factor 1 on scale 1: no tween", 1.0f, 1.0f, 1.0f, 1.0f},
        {"factor 0.5 shrinks to 0.5", 0.5f, 1.0f, 0.625f, 0.5f},
        {"factor 0 leaves the scale", 0.0f, 2.0f, 2.0f, 2.0f},
        {"factor 0.5 on scale 2 shrinks to one", 0.5f, 2.0f, 1.25f, 1.0f},
        {"factor 1 on scale 2: no tween", 1.0f, 2.0f, 2.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Shutdown();
        SetUp();
        BaseBox& box = MakeBox<BaseBox>(BoxAt);
        box.SetCollectiblesScale(c.factor);
        // A second apple stays wanted, so the box does not complete while the item is being
        // scaled.
        box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(apple_)});
        Item& item = Spawn(*apple_, Away);
        item.transform().SetLocalScale(Vector3::one() * c.startScale);
        box.SimulateCollectionOf(item);
        // Ten frames of 0.02 s make the 0.2 s of the halfway value, and the next ten reach the
        // end.
        Steps(10);
        EXPECT_NEAR(item.transform().localScale().x, c.halfway, 1e-4f);
        Steps(10);
        EXPECT_NEAR(item.transform().localScale().x, c.end, 1e-4f);
    }
}

TEST_F(BaseBoxTest, SimulatedCollectionSucksTheCollectedItemNotTheProcessingOne) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(apple_)});
    Item& pear = Spawn(*pear_, Away);
    engine::PointerEventData data;
    // The pear is held inside the trigger, which makes it the processing item while another item
    // is collected.
    DragIn(pear, data);
    // Three units along x from the box centre, so the pull points along negative x. The expected
    // speed is the plain suck force and does not depend on the distance.
    Item& apple = Spawn(*apple_, {3.0f, 0.0f, 0.0f});

    box.SimulateCollectionOf(apple);

    EXPECT_TRUE(apple.IsCollected());
    EXPECT_TRUE(engine::test::Near(apple.Rigidbody()->velocity(),
                                   Vector3{-BaseBox::SuckForce, 0.0f, 0.0f}));
    EXPECT_TRUE(engine::test::Near(pear.Rigidbody()->velocity(), Vector3::zero()));
    EXPECT_EQ(box.ProcessingItem(), &pear);
    EXPECT_EQ(box.ItemsLeft(), 1);
}

TEST_F(BaseBoxTest, SecondRefusalWhileAThrowIsPendingIsIgnored) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.SetThrowItemsVector({1.0f, 0.0f, 0.0f});
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
    Item& pear = Spawn(*pear_, Away);
    engine::PointerEventData data;
    DragIn(pear, data);
    EndDrag(pear, data);
    // The handle stands for this one throw, so finding the same handle after the second refusal
    // shows that no new throw replaced it.
    const engine::RoutineHandle first = pear.ThrowOperation;
    box.TryCollect(true);
    EXPECT_EQ(pear.ThrowOperation, first);

    // Free again 0.5 s after the throw (25 frames after the first).
    Steps(25);
    EXPECT_TRUE(pear.ThrowOperation.IsRunning());
    // One frame before the push and 0.5 / 0.02 = 25 frames of cooldown make 26, so the operation
    // still runs after 25 steps and is over after this one.
    Steps(1);
    EXPECT_FALSE(pear.ThrowOperation.IsRunning());
    EXPECT_TRUE(pear.ThrowOperation.IsEmpty());
}

TEST_F(BaseBoxTest, CollectionStopsAPendingThrowOfTheItem) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(pear_)});
    Item& pear = Spawn(*pear_, Away);
    engine::PointerEventData data;
    DragIn(pear, data);
    // Switching the box off makes it refuse even an item it wants, which gives the pear a pending
    // throw that its later collection has to stop.
    box.SetEnabled(false);
    EndDrag(pear, data);
    ASSERT_TRUE(pear.ThrowOperation.IsRunning()) << "a disabled box refuses";

    box.SetEnabled(true);
    box.SimulateCollectionOf(pear);
    EXPECT_TRUE(pear.ThrowOperation.IsEmpty());
    // The push was due on this frame. The pear sits at the box centre, where the suction is zero,
    // so any velocity could only come from the throw.
    Steps(1);
    EXPECT_TRUE(engine::test::Near(pear.Rigidbody()->velocity(), Vector3::zero()))
        << "the cancelled throw never pushes the item";
}

TEST_F(BaseBoxTest, TapModeThrowResetsTheBodyAndMakesItDynamic) {
    SetInputMode(InputModuleType::Tap);
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.SetThrowItemsVector({0.0f, 0.0f, 1.0f});
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
    Item& pear = Spawn(*pear_, Away);
    // The body starts out kinematic, so that the check below can see the throw make it dynamic and
    // able to take the push.
    pear.SetIsKinematic(true);
    engine::PointerEventData data;
    DragIn(pear, data);
    EndDrag(pear, data);
    Steps(1);
    EXPECT_FALSE(pear.IsKinematic());
    // The throw vector already has length 1, so the velocity is that direction times a speed of 5.
    EXPECT_TRUE(engine::test::Near(pear.Rigidbody()->velocity(), {0.0f, 0.0f, 5.0f}));
}

TEST_F(BaseBoxTest, CompletionRunsTheActionAndCountersFollowTheList) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    // This pear only carries the action. It stands away from the box and is not one of the items
    // collected below.
    BoxCountingAction& action = Spawn(*pear_, Away).gameObject().AddComponent<BoxCountingAction>();
    box.SetOnCompleteInteraction(engine::Ref<ActionModule>(&action));
    box.SetItemSamples(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(pear_)});
    // Setting the samples only stores them. There are no ids to match yet, so even a listed item
    // is not collectible before the initialisation.
    EXPECT_FALSE(box.CollectibleIds().has_value());
    EXPECT_EQ(box.ItemsLeft(), 2) << "the sample count before the first initialisation";
    EXPECT_FALSE(box.IsCollectibleItem(*apple_));

    Steps(1);  // the start hook initialises from the samples
    ASSERT_TRUE(box.CollectibleIds().has_value());
    EXPECT_EQ(box.ItemsTarget(), 2);
    EXPECT_TRUE(box.IsCollectibleItem(*apple_));
    box.SimulateCollectionOf(Spawn(*apple_, Away));
    EXPECT_EQ(box.ItemsCollected(), 1);
    // The pear is still wanted, so the action has to wait for it.
    EXPECT_EQ(action.runs, 0);
    box.SimulateCollectionOf(Spawn(*pear_, Away));
    EXPECT_EQ(action.runs, 1);
    EXPECT_EQ(box.ItemsLeft(), 0);
}

TEST_F(BaseBoxTest, RemovingACollectedItemWantsItAgainButKeepsTheBoxDisabled) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
    Item& apple = Spawn(*apple_, {0.5f, 0.0f, 0.0f});
    box.SimulateCollectionOf(apple);
    ASSERT_FALSE(box.enabled());
    // Taken while the apple is still a child of the box: removing it must clear the parent without
    // moving the apple in the world.
    const Vector3 world = apple.transform().position();

    box.RemoveCollectedItem(apple);
    EXPECT_FALSE(apple.IsCollected());
    EXPECT_EQ(apple.transform().parent(), nullptr);
    EXPECT_TRUE(engine::test::Near(apple.transform().position(), world));
    EXPECT_TRUE(box.CollectedItems().empty());
    EXPECT_EQ(box.ItemsLeft(), 1);
    EXPECT_TRUE(box.IsCollectibleItem(apple));
    // Wanting the apple again does not reopen the box. A disabled box refuses what is released
    // over it, so the caller has to enable it before the apple can be dropped in again.
    EXPECT_FALSE(box.enabled());
}

TEST_F(BaseBoxTest, UpdateWithNewItemsKeepsTheCollectedOnes) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(apple_)});
    box.SimulateCollectionOf(Spawn(*apple_, Away));
    box.UpdateWithNewItems(BaseBox::ItemList{engine::Ref<Item>(pear_)});
    EXPECT_EQ(box.CollectedItems().size(), 1u);
    // The target counts the new list alone. The apple collected earlier stays among the collected
    // items but is not added to it.
    EXPECT_EQ(box.ItemsTarget(), 1);
    EXPECT_FALSE(box.IsCollectibleItem(*apple_));
    EXPECT_TRUE(box.IsCollectibleItem(*pear_));
    // Passing no list works like passing an empty one: nothing is left to collect.
    box.UpdateWithNewItems(std::nullopt);
    EXPECT_EQ(box.ItemsLeft(), 0);
}

TEST_F(BaseBoxTest, MissingTargetItemIsSkippedWithAWarning) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    engine::LogCapture capture;
    // The second entry is an empty reference. It must not count towards the target, because no
    // item could ever fill that place and the box would never complete.
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>()});
    EXPECT_EQ(box.ItemsTarget(), 1);
    EXPECT_EQ(box.ItemsLeft(), 1);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "Box: a missing target item is skipped");
}

TEST_F(BaseBoxTest, HideCollectedItemsSwitchesTheirRenderersOff) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_), engine::Ref<Item>(pear_)});
    Item& apple = Spawn(*apple_, Away);
    // This pear is of a wanted kind but is not collected, so it shows that hiding is limited to
    // the collected items.
    Item& loose = Spawn(*pear_, Away);
    box.SimulateCollectionOf(apple);
    box.HideCollectedItems();
    EXPECT_FALSE(apple.MeshRenderer()->enabled());
    EXPECT_TRUE(loose.MeshRenderer()->enabled());
}

TEST_F(BaseBoxTest, ReleaseAfterTheBoxIsDestroyedJudgesNothing) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    box.InitWith(BaseBox::ItemList{engine::Ref<Item>(apple_)});
    Item& apple = Spawn(*apple_, Away);
    engine::PointerEventData data;
    DragIn(apple, data);
    engine::Destroy(&box.gameObject());
    Steps(1);
    EndDrag(apple, data);
    EXPECT_FALSE(apple.IsCollected());
    // The box watched this drag from the moment the apple entered. A count of zero shows that no
    // handler is left behind to call into the destroyed box.
    EXPECT_EQ(apple.DragEnded.count(), 0u);
}

TEST_F(BaseBoxTest, FailureIsRaisedOnlyOnRequest) {
    BaseBox& box = MakeBox<BaseBox>(BoxAt);
    EventLog log;
    log.Attach(box);
    box.InvokeTargetFailedEvent();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"failed"}));
    // The box was never given items or options, so this is the value it starts with.
    EXPECT_EQ(box.TargetsUiOptions(), UiOptions::ShowAllItems);
}

}  // namespace
