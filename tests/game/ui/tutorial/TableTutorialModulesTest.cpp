/*
 * Runs the table hint modules against a small real level and simulated time: when a hint appears,
 * which item and box it points at, and what ends or repeats it. SetUpLevel builds a table whose
 * own module schedules the first hint, and the tests then raise item events by hand in place of
 * real taps and drags. A hint waits until the level is in progress, then 0.3 s, then the delay
 * carried in its parameters. That delay depends on save flags that the first tap or drag clears,
 * so the tests watch both the overlay and the flags.
 */
#include "game/ui/BaseTutorialTableModule.h"
#include "game/ui/DragTutorialTableModule.h"
#include "game/ui/SwitchItemsTutorialTableModule.h"
#include "game/ui/TapTutorialTableModule.h"
#include "game/ui/TutorialModules.h"

#include "tests/game/items/TableTestKit.h"
#include "tests/game/ui/tutorial/TutorialTestKit.h"

#include "game/customers/CustomersOrder.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/items/ExtendedCollectAction.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/SingleGeneratorTable.h"
#include "game/items/TargetBox.h"

#include "engine/input/PointerEventData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using table_test::ItemList;
using namespace tutorial_test;

// A power of two is exact in binary, so long runs gather no rounding error.
constexpr double Tick = 1.0 / 16.0;

/// A table that asks for no new hint after a collection, as the scales table does once the
/// target weight is reached, and with its own first delay.
class NoRepeatTable : public SingleGeneratorTable {
public:
    bool IsScheduleAnotherTutorialAfterCollecting() const override { return false; }
    // Differs from the 3 s seen with the plain table, so a hint at 1.75 s can only come from this
    // value.
    float FirstTutorDelay() const override { return 1.3f; }
};

class TableTutorialModulesTest : public table_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
        AddCategory(ItemCategory::Fruits, {apple_, pear_});
        Catalogue();
        overlay = BuildOverlay();
        camera = &BuildGameCamera();
        // Registered before a table is made, so that its module can come from these makers.
        RegisterTutorialModules();
        BaseTutorialTableModule::SetLevelInProgressSource([this] { return inProgress; });
    }

    void TearDown() override {
        // The source is static and its lambda holds a pointer to this fixture, so it has to be
        // cleared before the fixture object is gone.
        BaseTutorialTableModule::SetLevelInProgressSource({});
        TableFixture::TearDown();
    }

    // A table spawning apple, pear, pear and a box that wants a pear.
    template <class TTable = SingleGeneratorTable>
    TTable& SetUpLevel(InputModuleType input) {
        // The input mode goes in before the table exists, because it decides which kind of module
        // the table gets.
        InstallSettings(0, input);
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Table");
        auto& table = object->AddComponent<TTable>();
        ItemsGenerator& generator = MakeGenerator("Generator");
        // Keeps the spawn order fixed: items[0] is the apple, items[1] and items[2] are the pears.
        // The tests rely on these indices.
        generator.SetIsShuffleEnabled(false);
        generator.transform().SetParent(&object->transform(), false);
        table.SetItemsGenerator(generator);

        engine::Ref<engine::GameObject> boxes = engine::GameObject::Create("Boxes");
        auto& manager = boxes->AddComponent<TargetBoxesManager>();
        engine::Ref<engine::GameObject> boxObject = engine::GameObject::Create("Box");
        boxObject->transform().SetPosition({3.0f, 0.0f, 1.0f});
        boxObject->AddComponent<Item>().SetIdText(table_test::IdText(900));
        box = &boxObject->AddComponent<TargetBox>();
        // The order holds one pear and no apple, so the hint has to pass over items[0] and pick
        // items[1].
        const CustomersOrder order(TargetSetting::BaseBoxes, OrdersCategory{}, ItemList{*pear_},
                                   SortMode::ManualBoxesInit, std::nullopt);
        manager.ManualInitBoxes(order, std::vector<engine::Ref<TargetBox>>{*box});

        table.InitWith(ItemList{*apple_, *pear_, *pear_}, 0);
        table.GenerateItems(nullptr);
        items = table.Items();
        return table;
    }

    bool ClickShown() const { return overlay.click->gameObject().activeSelf(); }
    // The sliding hand is placed, transparent, at the show and fades in after the delay.
    bool SlideShown() const {
        return overlay.slide->gameObject().activeSelf() && overlay.slideImage->color().a > 0.0f;
    }

    // Ticks until `seconds` have passed since the count began.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / Tick + 0.5), Tick); }

    static TutorialData& Flags() { return GameSaveData::Instance().Tutorial(); }

    static void RaiseDragBegan(Item& item) {
        engine::PointerEventData data;
        // Raising the event directly goes round the pointer input, so no event system or raycast
        // is needed.
        item.DragBegan.Raise(item, data);
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    Overlay overlay;
    engine::Camera* camera = nullptr;
    TargetBox* box = nullptr;
    ItemList items;
    bool inProgress = false;
};

TEST_F(TableTutorialModulesTest, TheRegisteredMakersGiveTheTapAndDragModules) {
    SingleGeneratorTable& tap = SetUpLevel(InputModuleType::Tap);
    EXPECT_NE(dynamic_cast<TapTutorialTableModule*>(tap.TutorialModule()), nullptr);
    // A second level in the same test: the new settings apply to the new table, while box and
    // items now refer to this level.
    SingleGeneratorTable& drag = SetUpLevel(InputModuleType::Drag);
    EXPECT_NE(dynamic_cast<DragTutorialTableModule*>(drag.TutorialModule()), nullptr);
}

TEST_F(TableTutorialModulesTest, TheTapHintWaitsForTheLevelThenTapsTheWantedItemAndComesBack) {
    SetUpLevel(InputModuleType::Tap);
    // Far longer than the whole wait of 3.3 s, so only the level state can be holding the hint
    // back.
    RunFor(10.0);
    EXPECT_FALSE(ClickShown());

    inProgress = true;
    // 0.3 s, then the first-time delay of 3 s.
    RunFor(3.3 - 2 * Tick);
    EXPECT_FALSE(ClickShown());
    RunFor(4 * Tick);
    ASSERT_TRUE(ClickShown());
    const auto* params = dynamic_cast<ClickTutorial::BindToObject*>(overlay.click->CurrentParams());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->Target.get(), &items[1]->transform());
    // The offset of -0.3 along X is added in world space, before the point is mapped to the
    // surface.
    EXPECT_TRUE(Near(
        AnchoredOf(*overlay.click),
        Expected(*camera, items[1]->transform().position() + engine::Vector3{-0.3f, 0.0f, 0.0f})));

    // The tap starts the flight: the hand goes and the first-time mode ends.
    auto* action = items[1]->GetComponent<ExtendedCollectAction>();
    ASSERT_NE(action, nullptr);
    action->CollectionStarted.Raise(*action);
    EXPECT_FALSE(ClickShown());
    // Each input has its own flag, so a tap must leave the drag flag set.
    EXPECT_FALSE(Flags().FirstTapInput);
    EXPECT_TRUE(Flags().FirstDragInput);

    // The item lands; the box still wants a pear, so the next hint comes 0.3 s + 7 s later.
    action->CollectionEnded.Raise(*action);
    // Now 7 s instead of 3 s, because the tap flag is cleared. 115 ticks end at 7.1875 s and four
    // more at 7.4375 s, on either side of 7.3 s.
    RunFor(7.3 - 2 * Tick);
    EXPECT_FALSE(ClickShown());
    RunFor(4 * Tick);
    EXPECT_TRUE(ClickShown());

    // Events of a finished item reach the module no more.
    overlay.click->Hide();
    action->CollectionStarted.Raise(*action);
    action->CollectionEnded.Raise(*action);
    RunFor(10.0);
    EXPECT_FALSE(ClickShown());
}

TEST_F(TableTutorialModulesTest, TheDragHintSlidesFromTheItemToItsBoxUntilTheDragStarts) {
    SetUpLevel(InputModuleType::Drag);
    inProgress = true;
    RunFor(3.3 + 2 * Tick);
    ASSERT_TRUE(SlideShown());
    const auto* params = dynamic_cast<SlideTutorial::BindToPair*>(overlay.slide->CurrentParams());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->Source.get(), &items[1]->transform());
    EXPECT_EQ(params->Target.get(), &box->transform());
    EXPECT_EQ(params->FromOffset, (engine::Vector3{-0.3f, 0.0f, 0.0f}));
    EXPECT_EQ(params->ToOffset, engine::Vector3::zero());
    EXPECT_FALSE(ClickShown());

    // The start of the drag hides the hand and clears the flag; the next hint is scheduled only by
    // the Collected event further down.
    RaiseDragBegan(*items[1]);
    EXPECT_FALSE(SlideShown());
    EXPECT_FALSE(Flags().FirstDragInput);
    EXPECT_TRUE(Flags().FirstTapInput);

    items[1]->Collected.Raise(*items[1]);
    RunFor(7.3 - 2 * Tick);
    EXPECT_FALSE(SlideShown());
    RunFor(4 * Tick);
    EXPECT_TRUE(SlideShown());
}

TEST_F(TableTutorialModulesTest, ATableThatWantsNoMoreHintsGetsNoneAfterACollection) {
    struct Case {
        const char* name;
        InputModuleType input;
    };
    const Case cases[] = {{"tap", InputModuleType::Tap}, {"drag", InputModuleType::Drag}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inProgress = true;
        NoRepeatTable& table = SetUpLevel<NoRepeatTable>(c.input);
        // Its own first delay: 0.3 s + 1.3 s.
        RunFor(1.6 + 2 * Tick);
        EXPECT_TRUE(ClickShown() || SlideShown());
        if (c.input == InputModuleType::Tap) {
            auto& action = *items[1]->GetComponent<ExtendedCollectAction>();
            action.CollectionStarted.Raise(action);
            action.CollectionEnded.Raise(action);
        } else {
            RaiseDragBegan(*items[1]);
            items[1]->Collected.Raise(*items[1]);
        }
        // Well past the 7.3 s after which a repeating table would show its next hint.
        RunFor(20.0);
        EXPECT_FALSE(ClickShown());
        EXPECT_FALSE(SlideShown());
        // Removes this round's table so that its module cannot show a hint in the next round. The
        // tick after it lets the destruction take effect.
        engine::Destroy(engine::Ref<engine::GameObject>(&table.gameObject()));
        RunFor(Tick);
    }
}

TEST_F(TableTutorialModulesTest, TheHintDelayIsTheFirstDelayOnlyWhileTheFlagIsSet) {
    SingleGeneratorTable& table = SetUpLevel(InputModuleType::Tap);
    // Both modules are made directly on the table and asked to show at once. No frame runs in this
    // test, so only the delay stored in the parameters counts.
    TapTutorialTableModule tap(table);
    DragTutorialTableModule drag(table);
    engine::Transform& from = items[0]->transform();
    engine::Transform& to = box->transform();
    struct Case {
        const char* name;
        bool isTap;
        bool flag;
        float firstDelay;
        float expected;
    };
    const Case cases[] = {
        {"tap, first time", true, true, 3.0f, 3.0f},
        {"tap, short first delay", true, true, 1.3f, 1.3f},
        {"tap, done before", true, false, 1.3f, 7.0f},
        {"drag, first time", false, true, 3.0f, 3.0f},
        {"drag, done before", false, false, 3.0f, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other input's flag gets the opposite value, so a module that read the wrong flag
        // would give the wrong delay. For "tap, done before" the tap flag is false and the drag
        // flag true, and the result must be 7, not 1.3.
        Flags().FirstTapInput = c.isTap ? c.flag : !c.flag;
        Flags().FirstDragInput = c.isTap ? !c.flag : c.flag;
        if (c.isTap) {
            tap.ShowTutorial(from, to, c.firstDelay);
            ASSERT_NE(overlay.click->CurrentParams(), nullptr);
            EXPECT_EQ(overlay.click->CurrentParams()->Delay, c.expected);
        } else {
            drag.ShowTutorial(from, to, c.firstDelay);
            ASSERT_NE(overlay.slide->CurrentParams(), nullptr);
            EXPECT_EQ(overlay.slide->CurrentParams()->Delay, c.expected);
        }
    }
    tap.HideTutorial();
    drag.HideTutorial();
    EXPECT_FALSE(ClickShown());
    EXPECT_FALSE(SlideShown());
}

TEST_F(TableTutorialModulesTest, TheSwitchItemsHintOnlyHidesOnADragAndKeepsTheFlag) {
    // A tap table, so that its own module does not listen to drags.
    SingleGeneratorTable& table = SetUpLevel(InputModuleType::Tap);
    SwitchItemsTutorialTableModule module(table);
    // Connects the module to this item's events; a module made by hand does not get the table's
    // items by itself.
    module.InitGeneratedItem(*items[1]);
    inProgress = true;
    // The second round shows that the module still listens to the item after the first drag.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        module.ShowTutorial(items[1]->transform(), box->transform(), 0.0f);
        // 0.25 s with a delay of 0 is enough for the hand to become visible.
        RunFor(4 * Tick);
        EXPECT_TRUE(SlideShown());
        RaiseDragBegan(*items[1]);
        EXPECT_FALSE(SlideShown());
        EXPECT_TRUE(Flags().FirstDragInput);
    }
    // A collection schedules nothing: the refrigerator asks for the next hint itself.
    items[1]->Collected.Raise(*items[1]);
    overlay.slide->Hide();
    // Longer than the 7.3 s a drag module would need to bring its next hint.
    RunFor(12.0);
    EXPECT_FALSE(SlideShown());
}

TEST_F(TableTutorialModulesTest, NoHintWithoutAnItemTheBoxWantsOrOnceTheTableIsGone) {
    SingleGeneratorTable& table = SetUpLevel(InputModuleType::Tap);
    // Both pears are marked after the level has scheduled its hint, so the search for a wanted
    // item has to come later than the scheduling.
    items[1]->SetIsCollected(true);
    items[2]->SetIsCollected(true);
    inProgress = true;
    RunFor(12.0);
    EXPECT_FALSE(ClickShown());

    items[2]->SetIsCollected(false);
    table.TryShowTutorial();
    // One tick is less than the 0.3 s wait, so the table is destroyed while its hint is still
    // pending.
    RunFor(Tick);
    engine::Destroy(engine::Ref<engine::GameObject>(&table.gameObject()));
    RunFor(12.0);
    EXPECT_FALSE(ClickShown());
}

TEST_F(TableTutorialModulesTest, WithoutAControllerTheLevelIsNotInProgress) {
    // Takes away the source installed by SetUp; with none set, the answer must be false.
    BaseTutorialTableModule::SetLevelInProgressSource({});
    EXPECT_FALSE(BaseTutorialTableModule::IsLevelInProgress());
    SetUpLevel(InputModuleType::Tap);
    RunFor(12.0);
    EXPECT_FALSE(ClickShown());
}

}  // namespace
