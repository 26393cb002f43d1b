/*
 * Covers the item entity from identity to feedback. Identity rests on an id that templates and
 * their live copies share, and equality, hashing and container keys all follow it. Pointer
 * handlers turn engine input into events, with drag state kept between begin and end, and hover
 * events belong to the class and not to one item. Availability lives in two places, a cache per
 * object and the saved progress, and the tests keep the two apart. The rest checks what an item
 * does to its body, colliders, layer and UI copies.
 */
#include "game/items/Item.h"

#include "game/items/ItemsGroup.h"
#include "tests/framework/app/RecordingTaptic.h"
#include "tests/game/items/ItemTestKit.h"

#include "game/flow/GameSaveData.h"
#include "game/shared/Layers.h"

#include "framework/app/PlexaTaptic.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vendel::items_test {
namespace {

using engine::Guid;
using engine::Ref;

class ItemTest : public ItemFixture {};

// Takes a template and returns a copy that has already woken, so its id can be read straight away.
Item& LiveCopy(const Item& itemTemplate) {
    return *engine::Instantiate(itemTemplate);
}

// Identity and equality

TEST_F(ItemTest, CopiesOfATemplateAndTheTemplateAreOneItemUntilANewGuid) {
    Item& apple = MakeTemplate("Apple");
    Item& first = LiveCopy(apple);
    Item& second = LiveCopy(apple);
    const std::vector<const Item*> all{&apple, &first, &second};

    // Goes through all nine ordered pairs, each item with itself included, so equality is checked
    // in both directions.
    for (const Item* a : all) {
        for (const Item* b : all) {
            EXPECT_TRUE(a->Equals(b));
            EXPECT_TRUE(*a == *b);
            EXPECT_EQ(std::hash<Item>{}(*a), std::hash<Item>{}(*b));
            EXPECT_EQ(Item::Comparer(a), Item::Comparer(b));
        }
    }

    const Guid fresh = *Guid::Parse(PlumId);
    // Only this copy changes its id. The template and the first copy keep theirs, so the
    // inequality must hold from both sides.
    second.SetNewGuid(fresh);
    EXPECT_EQ(second.Id(), fresh);
    EXPECT_EQ(second.IdText(), fresh.ToString());
    for (const Item* other : {&apple, &first}) {
        EXPECT_FALSE(second.Equals(other));
        EXPECT_FALSE(other->Equals(&second));
    }
}

TEST_F(ItemTest, UnorderedContainersOfRefsAndPointersKeyByIdNotByObject) {
    Item& apple = MakeTemplate("Apple");
    Item& pear = MakeTemplate("Pear", PearId);
    Item& copy = LiveCopy(apple);

    std::unordered_set<Ref<Item>, Item::IdComparer, Item::IdComparer> refs{
        Ref<Item>(&apple), Ref<Item>(&copy), Ref<Item>(&pear)};
    // Three references but two ids: the apple and its copy fall together.
    EXPECT_EQ(refs.size(), 2u);
    // The lookup uses a fresh pear copy that was never inserted, so it can only be found by id.
    EXPECT_EQ(refs.count(Ref<Item>(&LiveCopy(pear))), 1u);

    std::unordered_map<const Item*, int, Item::IdComparer, Item::IdComparer> counts;
    ++counts[&apple];
    ++counts[&copy];
    ++counts[&pear];
    EXPECT_EQ(counts.size(), 2u);
    // The apple and its copy add to the same entry, 1 + 1 = 2, and either pointer reads it.
    EXPECT_EQ(counts[&copy], 2);
}

TEST_F(ItemTest, MissingItemsEqualOnlyEachOther) {
    Item& apple = MakeTemplate("Apple");
    // The comparer accepts null on either side: two nulls are equal, and a null never equals an
    // item.
    EXPECT_TRUE(Item::Comparer.Equals(nullptr, nullptr));
    EXPECT_FALSE(Item::Comparer.Equals(&apple, nullptr));
    EXPECT_FALSE(Item::Comparer.Equals(nullptr, &apple));
    EXPECT_FALSE(apple.Equals(nullptr));
}

TEST_F(ItemTest, TemplateIdIsParsedFromTheTextOnEveryRead) {
    Item& apple = MakeTemplate("Apple");
    EXPECT_EQ(apple.Id(), *Guid::Parse(AppleId));
    // The template was read just before, so an id cached by that read would still give the apple
    // here.
    apple.SetIdText(PearId);
    EXPECT_EQ(apple.Id(), *Guid::Parse(PearId));
}

TEST_F(ItemTest, WakingCopyParsesItsIdentityAndTakesTheDefaultMass) {
    Item& apple = MakeTemplate("Apple");
    apple.SetItemName("Green apple");
    // A mass unlike the default, to show that waking overwrites it on the copy and leaves the
    // template's 2.0 alone.
    apple.Rigidbody()->SetMass(2.0f);

    Item& copy = LiveCopy(apple);

    EXPECT_EQ(copy.Id(), *Guid::Parse(AppleId));
    EXPECT_EQ(copy.Name(), "Green apple");
    ASSERT_NE(copy.Rigidbody(), nullptr);
    // The copy must point at its own body. If it kept the template's, setting the default mass
    // would change the template.
    EXPECT_NE(copy.Rigidbody(), apple.Rigidbody());
    EXPECT_EQ(copy.Rigidbody()->mass(), Item::DefaultMass);
    EXPECT_EQ(apple.Rigidbody()->mass(), 2.0f);
}

TEST_F(ItemTest, InvalidIdTextLogsOnceAtWakeAndReadsAsTheEmptyId) {
    Item& broken = MakeTemplate("Broken", "not-a-guid");
    // Opened after the template is made, so the capture holds just what the copy's waking logs.
    engine::LogCapture capture;
    Item& copy = LiveCopy(broken);
    EXPECT_EQ(copy.Id(), Guid::Empty);
    // The id was read on the line above, so a single entry also shows that reading an invalid id
    // logs nothing further.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].text.find("invalid id"), std::string::npos);
}

// Pointer events

TEST_F(ItemTest, DragStateIsSetBeforeTheEventsAreRaised) {
    Item& item = MakeItem("Apple");
    engine::PointerEventData data;
    std::vector<std::string> trace;
    // The handlers record the drag state as they see it during the call, which fixes the order:
    // the state is already set when the begin event runs and already cleared when the end event
    // runs.
    item.DragBegan.Subscribe([&](Item& who, engine::PointerEventData& with) {
        trace.push_back(std::string("began:") + (who.IsDragging() ? "dragging" : "idle") +
                        (&with == &data ? ":same" : ":other"));
    });
    item.Dragged.Subscribe([&](Item&, engine::PointerEventData&) { trace.push_back("dragged"); });
    item.DragEnded.Subscribe([&](Item& who, engine::PointerEventData&) {
        trace.push_back(std::string("ended:") + (who.IsDragging() ? "dragging" : "idle"));
    });

    item.OnBeginDrag(data);
    EXPECT_EQ(item.ActiveDrag(), &data);
    item.OnDrag(data);
    item.OnEndDrag(data);

    EXPECT_EQ(trace, (std::vector<std::string>{"began:dragging:same", "dragged", "ended:idle"}));
    EXPECT_EQ(item.ActiveDrag(), nullptr);
}

TEST_F(ItemTest, PauseEndsOnlyADragInProgressWithTheDragsOwnData) {
    Item& item = MakeItem("Apple");
    engine::PointerEventData data;
    std::vector<const engine::PointerEventData*> ended;
    item.DragEnded.Subscribe(
        [&](Item&, engine::PointerEventData& with) { ended.push_back(&with); });

    // With no drag in progress a pause must not raise an end event, or listeners would get an end
    // without a begin.
    item.OnApplicationPause(true);
    EXPECT_TRUE(ended.empty());

    item.OnBeginDrag(data);
    item.OnApplicationPause(true);
    ASSERT_EQ(ended.size(), 1u);
    // The pause call carries no pointer data, so the item has to remember the data from the start
    // of the drag and pass that same object on.
    EXPECT_EQ(ended[0], &data);
    EXPECT_FALSE(item.IsDragging());
}

TEST_F(ItemTest, PointerHandlersRaiseTheirEventsAndHoverIsSharedByAllItems) {
    Item& apple = MakeItem("Apple");
    Item& pear = MakeItem("Pear", PearId);
    engine::PointerEventData data;
    std::vector<std::string> trace;
    // Makes a handler that writes the object's name and the event. The text pointer is copied into
    // it while the trace is shared, so every handler appends to one ordered list.
    const auto note = [&trace](const char* what) {
        return [&trace, what](Item& who, engine::PointerEventData&) {
            trace.push_back(who.gameObject().name() + "." + what);
        };
    };
    apple.Tapped.Subscribe(note("Tapped"));
    apple.GestureStarted.Subscribe(note("GestureStarted"));
    apple.GestureEnded.Subscribe(note("GestureEnded"));
    // Subscribed once on the class, with no item named, yet the pear's enter and exit below reach
    // it.
    Item::HoverEntered.Subscribe(note("HoverEntered"));
    Item::HoverExited.Subscribe(note("HoverExited"));

    apple.OnPointerDown(data);
    apple.OnPointerUp(data);
    apple.OnPointerClick(data);
    pear.OnPointerEnter(data);
    pear.OnPointerExit(data);
    // Leaves no entry in the trace: the tap event belongs to one item, and only the apple's was
    // subscribed to.
    pear.OnPointerClick(data);

    EXPECT_EQ(trace,
              (std::vector<std::string>{"Apple.GestureStarted", "Apple.GestureEnded",
                                        "Apple.Tapped", "Pear.HoverEntered", "Pear.HoverExited"}));
}

TEST_F(ItemTest, HoverSubscribersDoNotOutliveTheEngineRun) {
    int calls = 0;
    MakeItem("Apple");
    Item::HoverEntered.Subscribe([&calls](Item&, engine::PointerEventData&) { ++calls; });
    // The handler above was added before the restart. As the event belongs to the class, it would
    // survive and still hold a reference to this test's counter unless the restart dropped it.
    Relaunch();
    engine::PointerEventData data;
    MakeItem("Apple").OnPointerEnter(data);
    EXPECT_EQ(calls, 0);
}

TEST_F(ItemTest, CollectedIsRaisedOnEachChangeToTrue) {
    struct Case {
        const char* name;
        std::vector<bool> writes;
        int raised;
    };
    // The event follows changes to true, not writes: true, true raises it once, and true, false,
    // true raises it twice.
    const Case cases[] = {
        {"true twice", {true, true}, 1},
        {"true false true", {true, false, true}, 2},
        {"false only", {false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item& item = MakeItem("Apple");
        int raised = 0;
        item.Collected.Subscribe([&](Item& who) {
            // The flag must already be set when listeners run.
            EXPECT_TRUE(who.IsCollected());
            ++raised;
        });
        for (const bool value : c.writes) {
            item.SetIsCollected(value);
        }
        EXPECT_EQ(raised, c.raised);
        // Reads the last write, so a case needs at least one.
        EXPECT_EQ(item.IsCollected(), c.writes.back());
    }
}

// Availability

TEST_F(ItemTest, IsAvailableCachesThePerObjectFirstReadWhileAvailabilityReadsFresh) {
    Item& apple = MakeTemplate("Apple");
    Item& copy = LiveCopy(apple);
    GameSaveData& save = GameSaveData::Instance();

    // This first read stores "not available" in the copy, before the save changes.
    EXPECT_FALSE(copy.IsAvailable());
    save.SetItemAvailability(apple.Id(), ItemAvailability::Available);

    // Still the stored answer, although the save now says available; the fresh read below sees the
    // new value.
    EXPECT_FALSE(copy.IsAvailable());
    EXPECT_EQ(copy.Availability(), ItemAvailability::Available);
    EXPECT_TRUE(apple.IsAvailable());  // its own cache was still empty
}

TEST_F(ItemTest, SetAvailableWritesTheSavedProgressOnlyWhenKeepingState) {
    struct Case {
        const char* name;
        bool startSaved;
        bool value;
        bool keepState;
        ItemAvailability saved;
    };
    // Each row pairs a write with what the save should hold after it. In the last row an available
    // item is locked without keeping state, so the item reads as locked while its saved entry
    // stays available.
    const Case cases[] = {
        {"run only", false, true, false, ItemAvailability::Locked},
        {"kept", false, true, true, ItemAvailability::Available},
        {"locking removes the entry", true, false, true, ItemAvailability::Locked},
        {"locking for the run keeps the entry", true, false, false, ItemAvailability::Available},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item& item = MakeTemplate("Apple");
        GameSaveData& save = GameSaveData::Instance();
        // Puts the save in a known state first, since every case uses the same apple id.
        save.SetItemAvailability(
            item.Id(), c.startSaved ? ItemAvailability::Available : ItemAvailability::Locked);

        item.SetAvailable(c.value, c.keepState);

        EXPECT_EQ(item.IsAvailable(), c.value);
        EXPECT_EQ(save.GetItemAvailability(item.Id()), c.saved);
        // Locked is stored as no entry at all, so the count tells a removed entry from one that
        // merely reads as locked.
        EXPECT_EQ(save.ItemsAvailability().count(item.Id()),
                  c.saved == ItemAvailability::Available ? 1u : 0u);
        save.SetItemAvailability(item.Id(), ItemAvailability::Locked);
    }
}

TEST_F(ItemTest, SetAvailableSpreadsThroughGroupsAndEndsOnACycle) {
    Item& head = MakeTemplate("Apple", AppleId);
    Item& pear = MakeTemplate("Pear", PearId);
    Item& plum = MakeTemplate("Plum", PlumId);
    // Apple lists itself, pear and plum; pear's own group leads back to apple.
    head.gameObject().AddComponent<ItemsGroup>().SetItems({&head, &pear, &plum});
    pear.gameObject().AddComponent<ItemsGroup>().SetItems({&head, &plum});

    // The walk goes from the apple to itself, the pear and the plum, and the pear's group points
    // back to the apple. Without a stop at items already handled this call would not return.
    head.SetAvailable(true, true);

    GameSaveData& save = GameSaveData::Instance();
    for (const Item* item : {&head, &pear, &plum}) {
        SCOPED_TRACE(item->gameObject().name());
        EXPECT_TRUE(item->IsAvailable());
        EXPECT_EQ(save.GetItemAvailability(item->Id()), ItemAvailability::Available);
    }

    // Starts from the pear this time: the apple is reached only through the pear's group, so
    // membership works from any entry point. State is not kept, so all three read as locked while
    // the save still has them available.
    pear.SetAvailable(false, false);
    for (const Item* item : {&head, &pear, &plum}) {
        SCOPED_TRACE(item->gameObject().name());
        EXPECT_FALSE(item->IsAvailable());
        EXPECT_EQ(save.GetItemAvailability(item->Id()), ItemAvailability::Available);
    }
}

// Physics and look

TEST_F(ItemTest, KinematicSwitchPicksTheCollisionDetectionModeFirst) {
    struct Case {
        bool kinematic;
        engine::CollisionDetectionMode mode;
    };
    const Case cases[] = {
        {true, engine::CollisionDetectionMode::ContinuousSpeculative},
        {false, engine::CollisionDetectionMode::Discrete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinematic);
        Item& item = MakeItem("Apple");
        // Starts from a third mode that neither case expects, so both rows show a real change.
        item.Rigidbody()->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        item.SetIsKinematic(c.kinematic);
        EXPECT_EQ(item.IsKinematic(), c.kinematic);
        EXPECT_EQ(item.Rigidbody()->collisionDetectionMode(), c.mode);
    }
}

TEST_F(ItemTest, CollisionSwitchCoversOnlyTheOwnColliderSetGatheredOnce) {
    Item& item = MakeItem("Apple");
    engine::GameObject& child = *engine::GameObject::Create("Stem").get();
    child.transform().SetParent(&item.transform(), false);
    engine::BoxCollider& childCollider = child.AddComponent<engine::BoxCollider>();
    engine::SphereCollider& own = *item.gameObject().GetComponent<engine::SphereCollider>();

    // The first switch gathers the colliders of the item's own object. The child's collider is
    // left out, and the body's collision detection is switched along with the set.
    item.SetCollisionsActive(false);
    EXPECT_FALSE(own.enabled());
    EXPECT_TRUE(childCollider.enabled());
    EXPECT_FALSE(item.Rigidbody()->detectCollisions());

    // Added after the set was gathered, so the switch leaves it alone.
    engine::BoxCollider& late = item.gameObject().AddComponent<engine::BoxCollider>();
    item.SetCollisionsActive(true);
    EXPECT_TRUE(own.enabled());
    EXPECT_TRUE(item.Rigidbody()->detectCollisions());
    // Switched off once more because the late collider starts enabled: only this call could show
    // it being touched.
    item.SetCollisionsActive(false);
    EXPECT_TRUE(late.enabled());
}

TEST_F(ItemTest, LayerAppliesToTheWholeSubtree) {
    Item& item = MakeItem("Apple");
    engine::GameObject& child = *engine::GameObject::Create("Stem").get();
    child.transform().SetParent(&item.transform(), false);

    item.SetLayer(Layers::CollectedItems);

    // Reading the item's layer alone would miss a change that stops at the root, so the child is
    // checked as well.
    EXPECT_EQ(item.Layer(), Layers::CollectedItems);
    EXPECT_EQ(child.layer(), Layers::CollectedItems);
}

TEST_F(ItemTest, UiCopySitsUnderTheRootWithoutCollisionsAndTakesTheTemplatePose) {
    Item& apple = MakeTemplate("Apple");
    apple.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    apple.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    engine::GameObject& root = *engine::GameObject::Create("View").get();

    // The copy comes back already attached, kinematic and with its collider off, so it takes no
    // part in the physics of the scene.
    Item* copy = apple.CloneForUI(root.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &root.transform());
    EXPECT_TRUE(copy->IsKinematic());
    EXPECT_FALSE(copy->Rigidbody()->detectCollisions());
    EXPECT_FALSE(copy->gameObject().GetComponent<engine::SphereCollider>()->enabled());

    // Moves the copy away from the template's pose, so that the position checked below can only
    // come from SetupForUI.
    copy->transform().SetLocalPosition(engine::Vector3::zero());
    copy->SetupForUI(apple);
    EXPECT_EQ(copy->transform().localPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(copy->transform().localScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(copy->Layer(), Layers::UI);
}

using CountingTaptic = PlexaTools::test::RecordingTaptic;

TEST_F(ItemTest, GrabAndReleaseFeedbackGiveASoftTapEvenWithoutSound) {
    Item::PlayGrabFX();  // no haptics, no sound manager: nothing happens
    // Added after the first call, which therefore leaves no trace in the count.
    CountingTaptic& taptic = engine::GameObject::Create("Haptics")->AddComponent<CountingTaptic>();
    Item::PlayGrabFX();
    Item::PlayReleaseFX();
    // One tap for the grab and one for the release, 1 + 1 = 2.
    EXPECT_EQ(taptic.Count("soft"), 2);
}

}  // namespace
}  // namespace vendel::items_test
