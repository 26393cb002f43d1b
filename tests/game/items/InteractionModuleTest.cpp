/*
 * Follows a key from its collection to its use on another item by dragging. The fixture builds the
 * key, a chest and a door, and an interaction on the key records the items it was used on. Tests
 * that need a usable key collect it first, because its drag module stays disabled until then; they
 * begin a drag, send hover events to the targets and release. The release interacts with the item
 * entered last, unless that item was left again, and puts out the highlights. The last two tests
 * use an interaction that runs a chosen action of the target.
 */
#include "game/items/InteractionModule.h"

#include "game/items/ActionModule.h"
#include "game/items/CollectibleModule.h"
#include "game/items/CollectiblesManager.h"
#include "game/items/DoActionInteraction.h"
#include "game/items/DragInputManager.h"
#include "game/items/DragUiModule.h"
#include "game/items/HighlightModule.h"

#include "tests/game/items/MechanismTestKit.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector3;

/// An action that counts its runs.
class ModuleCountingAction : public ActionModule {
public:
    void DoThing() override { ++count; }
    int count = 0;
};

// A distinct type lets one item carry two actions that are looked up separately, each with its own
// count.
class OtherModuleAction : public ModuleCountingAction {};

/// Notes the name of every item it interacts with.
class RecordingInteraction : public InteractionModule {
public:
    void Interact(::Item& target) override { interacted.push_back(target.gameObject().name()); }
    std::vector<std::string> interacted;
};

/// A collectible key lying on the floor with its slot in an inventory up at (0, 10, 5), and two
/// items, a chest and a door, it can be dragged onto.
class InteractionModuleTest : public vendel::mechanisms_test::MechanismFixture {
protected:
    // The flight into the slot (0.8 s of 0.02 s frames) with a few frames to spare.
    static constexpr int FlightFrames = 45;

    void SetUp() override {
        MechanismFixture::SetUp();
        engine::GameObject::Create("DragInput")->AddComponent<DragInputManager>();
        engine::Transform& inventory = engine::GameObject::Create("Inventory")->transform();
        inventory.SetPosition({0.0f, 10.0f, 5.0f});
        chest = &MakeItem("Chest", {-3.0f, 0.5f, 0.0f});
        door = &MakeItem("Door", {3.0f, 0.5f, 0.0f});
        key = &MakeItem("Key", {0.0f, 0.5f, -2.0f});
        collectible = &key->gameObject().AddComponent<CollectibleModule>();
        interaction = &key->gameObject().AddComponent<RecordingInteraction>();
        engine::GameObject::Create("Collectibles")
            ->AddComponent<CollectiblesManager>()
            .SetInventory(&inventory);
        // One frame passes before the test body, as for the lamp below, whose warning and drag
        // module are expected after a single step.
        Steps(1);
    }

    // The tap starts the flight and 45 frames of 0.02 s give 0.9 s, enough for its 0.8 s. A failed
    // ASSERT leaves just this helper, so the calling test would still run on.
    void CollectKey() {
        Tap(*key);
        Steps(FlightFrames);
        ASSERT_TRUE(collectible->IsCollected());
    }

    // Calls the item's handler directly, with no pointer moved, so a test can choose any order of
    // enters and exits or leave an exit out.
    static void Enter(Item& item) {
        engine::PointerEventData data;
        item.OnPointerEnter(data);
    }
    static void Exit(Item& item) {
        engine::PointerEventData data;
        item.OnPointerExit(data);
    }

    // Not the exact opposite of IsDark: an item that is no longer highlighted but whose value is
    // still above 0 is neither lit nor dark.
    static bool IsLit(const Item& item) {
        const HighlightModule* highlight = item.TryGetModule<HighlightModule>();
        return highlight != nullptr && highlight->IsHighlighted();
    }
    // An item without a highlight module counts as dark, because the module is absent until the
    // item is first highlighted.
    static bool IsDark(const Item& item) {
        const HighlightModule* highlight = item.TryGetModule<HighlightModule>();
        return highlight == nullptr ||
               (!highlight->IsHighlighted() && highlight->HighlightValue() == 0.0f);
    }

    DragUiModule* KeyDrag() const { return key->TryGetModule<DragUiModule>(); }

    Item* chest = nullptr;
    Item* door = nullptr;
    Item* key = nullptr;
    CollectibleModule* collectible = nullptr;
    RecordingInteraction* interaction = nullptr;
};

TEST_F(InteractionModuleTest, KeyStaysLockedUntilCollectedThenDragsAndInteracts) {
    ASSERT_NE(KeyDrag(), nullptr);  // added by the interaction, switched off
    EXPECT_FALSE(KeyDrag()->enabled());

    // The first drag start only begins the collection.
    BeginDrag(*key, key->transform().position());
    EXPECT_TRUE(collectible->IsCollecting());
    EXPECT_FALSE(interaction->IsUsing());
    Enter(*chest);
    // A null module is stricter than a dark one: hovering during the collection must not even add
    // the highlight to the chest.
    EXPECT_EQ(chest->TryGetModule<HighlightModule>(), nullptr);
    EndDrag(*key);
    EXPECT_TRUE(interaction->interacted.empty());

    // 45 - 7 = 38 frames are 0.76 s, just short of the 0.8 s flight; the 7 frames that follow
    // bring the total to 0.9 s.
    Steps(FlightFrames - 7);  // still flying
    EXPECT_FALSE(collectible->IsCollected());
    EXPECT_FALSE(KeyDrag()->enabled());
    Steps(7);
    ASSERT_TRUE(collectible->IsCollected());
    EXPECT_TRUE(KeyDrag()->enabled());

    BeginDrag(*key, key->transform().position());
    EXPECT_TRUE(interaction->IsUsing());
    Enter(*chest);
    Steps(3);
    EXPECT_TRUE(IsLit(*chest));
    EXPECT_EQ(interaction->TargetedItem(), chest);
    EndDrag(*key);
    EXPECT_FALSE(interaction->IsUsing());
    EXPECT_EQ(interaction->interacted, (std::vector<std::string>{"Chest"}));
    EXPECT_EQ(interaction->TargetedItem(), nullptr);
    // IsDark asks for a value of exactly 0 and no frames are stepped here for a fade, so the
    // release itself must put the light out.
    EXPECT_TRUE(IsDark(*chest));
}

TEST_F(InteractionModuleTest, HoverTracksTheItemEnteredLastAndDarkensEachItemAsItIsLeft) {
    enum class Move { Enter, Exit };
    // The step names its item by a flag because the table is built before the loop rebuilds the
    // scene; an Item pointer stored here would dangle after TearDown.
    struct Step {
        Move move;
        bool onChest;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool chestLit;
        bool doorLit;
        const char* target;  // null: none
    };
    // Light and target are separate. Entering the chest and then the door lights both but targets
    // the door; leaving the door then clears the target, and the chest, still lit, does not become
    // the target again.
    const Case cases[] = {
        {"over the chest", {{Move::Enter, true}}, true, false, "Chest"},
        {"chest then door without leaving the chest",
         {{Move::Enter, true}, {Move::Enter, false}},
         true,
         true,
         "Door"},
        {"then leaving the chest",
         {{Move::Enter, true}, {Move::Enter, false}, {Move::Exit, true}},
         false,
         true,
         "Door"},
        {"leaving the door while still over the chest",
         {{Move::Enter, true}, {Move::Enter, false}, {Move::Exit, false}},
         true,
         false,
         nullptr},
        {"over nothing", {{Move::Enter, true}, {Move::Exit, true}}, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new scene. The framework's own SetUp before the loop and TearDown after
        // it keep the pairs balanced: six of each for the five cases.
        TearDown();
        SetUp();
        CollectKey();

        BeginDrag(*key, key->transform().position());
        for (const Step& step : c.steps) {
            Item& item = step.onChest ? *chest : *door;
            step.move == Move::Enter ? Enter(item) : Exit(item);
            Steps(2);
        }
        EXPECT_EQ(IsLit(*chest), c.chestLit);
        EXPECT_EQ(IsLit(*door), c.doorLit);
        const Item* target = interaction->TargetedItem();
        // Names are compared, with "none" standing for a null target, so a failure prints readable
        // text.
        EXPECT_EQ(target != nullptr ? target->gameObject().name() : "none",
                  c.target != nullptr ? c.target : "none");

        EndDrag(*key);
        // One release gives at most one interaction: with chest and door both lit, the expected
        // list holds the door alone.
        const std::vector<std::string> expected =
            c.target != nullptr ? std::vector<std::string>{c.target} : std::vector<std::string>{};
        EXPECT_EQ(interaction->interacted, expected);
        // No highlight outlives the drag, even on an item the finger never left.
        EXPECT_TRUE(IsDark(*chest));
        EXPECT_TRUE(IsDark(*door));
        // A few more frames would reveal a highlight that comes back after the release.
        Steps(5);
        EXPECT_TRUE(IsDark(*chest));
    }
}

TEST_F(InteractionModuleTest, HoverOutsideADragIsIgnored) {
    CollectKey();
    // This enter must not be remembered: the drag that follows gets no new enter, so it has no
    // target and its release interacts with nothing.
    Enter(*chest);  // before the drag
    BeginDrag(*key, key->transform().position());
    EXPECT_FALSE(IsLit(*chest));
    EXPECT_EQ(interaction->TargetedItem(), nullptr);
    EndDrag(*key);
    EXPECT_TRUE(interaction->interacted.empty());

    Enter(*door);  // after the release
    EXPECT_EQ(door->TryGetModule<HighlightModule>(), nullptr);
    EXPECT_EQ(interaction->TargetedItem(), nullptr);

    // A second drag tracks hover afresh.
    BeginDrag(*key, key->transform().position());
    Enter(*door);
    EndDrag(*key);
    EXPECT_EQ(interaction->interacted, (std::vector<std::string>{"Door"}));
}

TEST_F(InteractionModuleTest, SwitchingTheModuleOffMidDragDarkensWithoutInteracting) {
    CollectKey();
    BeginDrag(*key, key->transform().position());
    Enter(*chest);
    Enter(*door);
    Steps(2);

    // Disabling ends the use at once, as a release would, but without the interaction. Both items
    // were entered and never left, so both highlights have to be cleared.
    interaction->SetEnabled(false);
    EXPECT_FALSE(interaction->IsUsing());
    EXPECT_TRUE(IsDark(*chest));
    EXPECT_TRUE(IsDark(*door));
    // The drag itself is still under way, so this enter and the release reach a disabled module
    // and must change nothing.
    Enter(*chest);
    EndDrag(*key);
    EXPECT_TRUE(IsDark(*chest));
    EXPECT_TRUE(interaction->interacted.empty());
}

TEST_F(InteractionModuleTest, DestroyingTheModuleMidDragDarkensAndStopsListening) {
    CollectKey();
    BeginDrag(*key, key->transform().position());
    Enter(*chest);
    Steps(2);

    engine::Destroy(interaction);
    // The destruction takes effect during this frame, and the module has to put out the chest's
    // light on its way out.
    Steps(1);
    EXPECT_TRUE(IsDark(*chest));
    // Enter and release are sent after the module is gone; a subscription left behind would light
    // the door or call into a destroyed object.
    Enter(*door);
    EXPECT_EQ(door->TryGetModule<HighlightModule>(), nullptr);
    EndDrag(*key);
}

TEST_F(InteractionModuleTest, WithoutACollectibleTheItemStaysLocked) {
    // The capture has to exist before the interaction is added, or the warning could be logged
    // unseen.
    engine::LogCapture capture;
    Item& lamp = MakeItem("Lamp", {0.0f, 0.5f, 3.0f});
    auto& lonely = lamp.gameObject().AddComponent<RecordingInteraction>();
    Steps(1);
    EXPECT_EQ(capture.CountContaining(engine::LogLevel::Warning, "has no CollectibleModule"), 1u);
    ASSERT_NE(lamp.TryGetModule<DragUiModule>(), nullptr);
    EXPECT_FALSE(lamp.TryGetModule<DragUiModule>()->enabled());

    BeginDrag(lamp, lamp.transform().position());
    Enter(*chest);
    EndDrag(lamp);
    EXPECT_FALSE(IsLit(*chest));
    EXPECT_TRUE(lonely.interacted.empty());
}

TEST_F(InteractionModuleTest, DoActionRunsItsActionOnlyWhenItBelongsToTheTarget) {
    const engine::LogCapture capture;  // the tools are no collectibles
    auto& chestLock = chest->gameObject().AddComponent<ModuleCountingAction>();
    auto& chestOther = chest->gameObject().AddComponent<OtherModuleAction>();
    auto& doorLock = door->gameObject().AddComponent<ModuleCountingAction>();
    struct Case {
        const char* name;
        ActionModule* affected;
        Item* target;
        int chestLockRuns;
        int doorLockRuns;
    };
    // The middle case sets up a mismatch: the action sits on the door while the target is the
    // chest, so neither runs. A null action is accepted and does nothing.
    const Case cases[] = {
        {"its own target", &chestLock, chest, 1, 0},
        {"another item's action", &doorLock, chest, 0, 0},
        {"no action", nullptr, chest, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Chest and door are shared by all cases, so their counts start again at 0, while the tool
        // is made anew for each case.
        chestLock.count = 0;
        chestOther.count = 0;
        doorLock.count = 0;
        Item& tool = MakeItem(std::string("Tool ") + c.name, {0.0f, 0.5f, 4.0f});
        auto& doAction = tool.gameObject().AddComponent<DoActionInteraction>(c.affected);
        Steps(1);

        // Called directly, without a drag, so the result depends on the action and target alone.
        doAction.Interact(*c.target);
        EXPECT_EQ(chestLock.count, c.chestLockRuns);
        EXPECT_EQ(doorLock.count, c.doorLockRuns);
        EXPECT_EQ(chestOther.count, 0);  // the target's other actions never run
    }
}

TEST_F(InteractionModuleTest, DoActionRunsThroughADragOntoItsTarget) {
    auto& doorLock = door->gameObject().AddComponent<ModuleCountingAction>();
    // The key already carries the recording interaction, so two interactions now respond to the
    // same drag.
    key->gameObject().AddComponent<DoActionInteraction>(&doorLock);
    Steps(1);
    CollectKey();

    // The key is collected once and dragged twice: first onto the chest, which does not own the
    // action, then onto the door, which does.
    const struct {
        Item* over;
        int runs;
    } drags[] = {{chest, 0}, {door, 1}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.over->gameObject().name());
        doorLock.count = 0;
        BeginDrag(*key, key->transform().position());
        Enter(*drag.over);
        EndDrag(*key);
        EXPECT_EQ(doorLock.count, drag.runs);
    }
}

}  // namespace
