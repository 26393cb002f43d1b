/*
 * Checks how a table settles on tap or drag input, which tutorial module it creates and what it
 * tells that module, and how the hint's box and item are found; later tests cover item counts,
 * forwarding and a missing generator. The fixture fills the catalogue with two free fruits; a
 * typical test then builds a table, gives it a part with InitWith and spawns it with
 * GenerateItems. Recording modules reach the table through statically held makers and write into
 * one list owned by the fixture. Makers and settings must be in place before a table is first
 * asked for its module.
 */
#include "game/items/TableWithTutorial.h"

#include "game/customers/CustomersOrder.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/SingleGeneratorTable.h"
#include "game/items/TargetBox.h"
#include "game/items/TutorialTableModule.h"

#include "tests/game/items/TableTestKit.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using table_test::ItemList;

/// Notes every call the table makes, prefixed with the kind it was made as.
class RecordingModule : public TutorialTableModule {
public:
    // The call list is kept by reference, so it has to outlive the module; the tests pass the
    // fixture's own member.
    RecordingModule(TableWithTutorial& table, std::string kind, std::vector<std::string>& calls)
        : TutorialTableModule(table), kind_(std::move(kind)), calls_(calls) {}

    // The overrides only write a line and never show anything, so a test can compare the whole
    // conversation as text: kind "drag" and an item named Apple give "drag.Init Apple".
    void InitGeneratedItem(Item& item) override {
        calls_.push_back(kind_ + ".Init " + item.gameObject().name());
    }
    void ScheduleTutorial() override { calls_.push_back(kind_ + ".Schedule"); }
    void ShowTutorial(engine::Transform& /*from*/, engine::Transform& /*to*/,
                      float /*firstDelay*/) override {
        calls_.push_back(kind_ + ".Show");
    }
    void HideTutorial() override { calls_.push_back(kind_ + ".Hide"); }

    const std::string& kind() const { return kind_; }

private:
    std::string kind_;
    std::vector<std::string>& calls_;
};

class TableWithTutorialTest : public table_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
        // Both fruits are passed as free items, which marks them available in the saved progress.
        // The cache is built from the entries, so Catalogue() has to come after this.
        AddCategory(ItemCategory::Fruits, {apple_, pear_});
        Catalogue();
    }

    void RegisterMakers() {
        for (const auto& [kind, name] : {std::pair{TutorialTableModule::Kind::Tap, "tap"},
                                         std::pair{TutorialTableModule::Kind::Drag, "drag"}}) {
            // The lambda outlives the loop, so it takes its own copy of the label. It also
            // captures the fixture, which is why the static makers are cleared in TearDown.
            const std::string label = name;
            TutorialTableModule::SetMaker(kind, [this, label](TableWithTutorial& table) {
                return std::make_unique<RecordingModule>(table, label, calls);
            });
        }
    }

    // A single-generator table whose generator is a child spawning without delays.
    SingleGeneratorTable& MakeTable(bool tapAvailable = true, bool dragAvailable = true) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Table");
        auto& table = object->AddComponent<SingleGeneratorTable>();
        ItemsGenerator& generator = MakeGenerator("Generator");
        // With shuffling off, items spawn in the order given to InitWith. Tests that compare the
        // exact call list or pick items by index depend on this.
        generator.SetIsShuffleEnabled(false);
        generator.transform().SetParent(&object->transform(), false);
        table.SetItemsGenerator(generator);
        table.SetIsTapInputAvailable(tapAvailable);
        table.SetIsDragInputAvailable(dragAvailable);
        return table;
    }

    // A target box on an item of its own.
    static TargetBox& MakeBox(const std::string& name, int idNumber) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
        Item& own = object->AddComponent<Item>();
        // Callers pass ids from 900 up, clear of the catalogue's 1 and 2, so a box's own item
        // cannot be mistaken for a wanted fruit.
        own.SetIdText(table_test::IdText(idNumber));
        return object->AddComponent<TargetBox>();
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    std::vector<std::string> calls;
};

// The configured mode wins when the table accepts it; otherwise the other mode is used without
// asking whether that one is accepted. So in drag mode with both refused, tap becomes active, and
// in tap mode with both refused, drag does. In the cases exactly one input is active.
TEST_F(TableWithTutorialTest, ATableThatRefusesTheConfiguredInputFallsBackToTheOther) {
    struct Case {
        const char* name;
        InputModuleType mode;
        bool tapAvailable;
        bool dragAvailable;
        bool tapActive;
        bool dragActive;
    };
    const std::vector<Case> cases = {
        {"drag, both available", InputModuleType::Drag, true, true, false, true},
        {"drag, drag refused", InputModuleType::Drag, true, false, true, false},
        {"drag, tap refused", InputModuleType::Drag, false, true, false, true},
        {"drag, both refused", InputModuleType::Drag, false, false, true, false},
        {"tap, both available", InputModuleType::Tap, true, true, true, false},
        {"tap, tap refused", InputModuleType::Tap, false, true, false, true},
        {"tap, drag refused", InputModuleType::Tap, true, false, true, false},
        {"tap, both refused", InputModuleType::Tap, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallSettings(0, c.mode);
        const SingleGeneratorTable& table = MakeTable(c.tapAvailable, c.dragAvailable);
        EXPECT_EQ(table.IsTapInputActive(), c.tapActive);
        EXPECT_EQ(table.IsDragInputActive(), c.dragActive);
    }
}

TEST_F(TableWithTutorialTest, TheModuleIsMadeOnceByTheActiveInput) {
    struct Case {
        const char* name;
        InputModuleType mode;
        bool dragAvailable;
        bool makers;
        const char* expected;  // null: no module
    };
    const std::vector<Case> cases = {
        {"drag mode", InputModuleType::Drag, true, true, "drag"},
        {"drag mode on a tap-only table", InputModuleType::Drag, false, true, "tap"},
        {"tap mode", InputModuleType::Tap, true, true, "tap"},
        {"no makers registered", InputModuleType::Drag, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makers are static and the end of the previous case registers them again. Without
        // clearing them here, the last case would find makers and get a module instead of null.
        TutorialTableModule::ClearMakers();
        if (c.makers) {
            RegisterMakers();
        }
        InstallSettings(0, c.mode);
        SingleGeneratorTable& table = MakeTable(true, c.dragAvailable);
        // Building the table does not create the module; the first TutorialModule() call does. The
        // flag turns true even when that call yields null, so it means "already decided", not "has
        // a module".
        EXPECT_FALSE(table.IsTutorialInited());
        TutorialTableModule* module = table.TutorialModule();
        EXPECT_TRUE(table.IsTutorialInited());
        if (c.expected == nullptr) {
            EXPECT_EQ(module, nullptr);
        } else {
            ASSERT_NE(module, nullptr);
            // The cast holds because RegisterMakers is the only source of makers in this test, and
            // its makers build nothing but RecordingModule.
            EXPECT_EQ(static_cast<RecordingModule*>(module)->kind(), c.expected);
            EXPECT_EQ(module->Table(), &table);
        }
        // Chosen for the table's life, whatever changes later.
        RegisterMakers();
        // Switches to the opposite mode with makers present, so a table that chose again would
        // return a different module. In the case without makers, null has to stay null although
        // makers now exist.
        InstallSettings(
            0, c.mode == InputModuleType::Drag ? InputModuleType::Tap : InputModuleType::Drag);
        EXPECT_EQ(table.TutorialModule(), module);
    }
}

TEST_F(TableWithTutorialTest, EveryPartHooksTheGeneratorsOnceAndSchedulesTheHint) {
    RegisterMakers();
    SingleGeneratorTable& table = MakeTable();
    // Two parts in a row must not hook the generator twice.
    table.InitWith(ItemList{*apple_}, 0);
    // The second part replaces the first: the single Apple from the call above is never spawned.
    table.InitWith(ItemList{*apple_, *pear_, *apple_}, 0);
    // Three targets with Apple repeated count as two, because a kind is listed once.
    EXPECT_EQ(table.TargetItems().size(), 2u);
    table.GenerateItems(nullptr);
    // The two Schedule entries come from the two InitWith calls, before anything spawns. Three
    // spawned items give three Init entries; a generator hooked twice would give six.
    EXPECT_EQ(calls, (std::vector<std::string>{"drag.Schedule", "drag.Schedule", "drag.Init Apple",
                                               "drag.Init Pear", "drag.Init Apple"}));

    calls.clear();
    // Asking for the hint goes through scheduling again; the module's Show is not called directly.
    table.TryShowTutorial();
    EXPECT_EQ(calls, (std::vector<std::string>{"drag.Schedule"}));
}

TEST_F(TableWithTutorialTest, TheHintBoxIsTheFirstThatStillWantsSomething) {
    TargetBox& satisfied = MakeBox("Satisfied", 900);
    TargetBox& wanting = MakeBox("Wanting", 901);
    TargetBox& later = MakeBox("Later", 902);
    // An empty wish list and a box that was never initialised (Untouched below) are two ways of
    // wanting nothing, and the search has to pass over both.
    satisfied.InitWith(ItemList{});
    wanting.InitWith(ItemList{*pear_, *apple_});
    later.InitWith(ItemList{*apple_});
    TargetBox& untouched = MakeBox("Untouched", 903);

    struct Case {
        const char* name;
        std::vector<engine::Ref<TargetBox>> boxes;
        TargetBox* box;
        engine::Guid id;
    };
    // In the second case Wanting is third in the list but the first with a wish. Its wishes are
    // Pear, then Apple, so the id is Pear's 2. Later also wants something but comes after it. When
    // nothing is found, the box is null and the id is Guid::Empty.
    const std::vector<Case> cases = {
        {"no boxes", {}, nullptr, engine::Guid::Empty},
        {"skips boxes that want nothing",
         {satisfied, untouched, wanting, later},
         &wanting,
         table_test::IdOf(2)},
        {"none wants anything", {satisfied, untouched}, nullptr, engine::Guid::Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableWithTutorial::BoxAndTarget found =
            TableWithTutorial::GetTutorialBoxAndTarget(c.boxes);
        EXPECT_EQ(found.box, c.box);
        EXPECT_EQ(found.id, c.id);
    }
}

TEST_F(TableWithTutorialTest, TutorialTargetsAreTheFirstUncollectedWantedItemAndItsBox) {
    SingleGeneratorTable& table = MakeTable();
    // Without the play scene's manager there are no boxes.
    const TableWithTutorial::TutorialTargets none = table.GetTutorialTargets();
    EXPECT_EQ(none.item, nullptr);
    EXPECT_EQ(none.box, nullptr);

    table.InitWith(ItemList{*apple_, *pear_, *pear_}, 0);
    table.GenerateItems(nullptr);
    const ItemList items = table.Items();
    ASSERT_EQ(items.size(), 3u);
    // The spawn order is Apple, Pear, Pear. Collecting the first Pear forces the search on to
    // index 2, and the Apple at index 0 must not be chosen because the box does not want it.
    items[1]->SetIsCollected(true);

    // The manager is created only now, so that the check above runs while there is none.
    engine::Ref<engine::GameObject> managerObject = engine::GameObject::Create("Boxes");
    auto& manager = managerObject->AddComponent<TargetBoxesManager>();
    TargetBox& box = MakeBox("Box", 900);
    const CustomersOrder order(TargetSetting::BaseBoxes, OrdersCategory{}, ItemList{*pear_},
                               SortMode::ManualBoxesInit, std::nullopt);
    manager.ManualInitBoxes(order, std::vector<engine::Ref<TargetBox>>{box});

    const TableWithTutorial::TutorialTargets found = table.GetTutorialTargets();
    EXPECT_EQ(found.item, &items[2]->transform());
    EXPECT_EQ(found.box, &box.transform());

    // No uncollected item of the wanted kind: the box alone, so no hint.
    items[2]->SetIsCollected(true);
    const TableWithTutorial::TutorialTargets boxOnly = table.GetTutorialTargets();
    EXPECT_EQ(boxOnly.item, nullptr);
    EXPECT_EQ(boxOnly.box, &box.transform());
}

// Reuses the fixture unchanged so that the single-generator tests run under a suite name of their
// own.
class SingleGeneratorTableTest : public TableWithTutorialTest {};

// The expected total is the targets plus the trash, with negative trash counted as zero, raised to
// the minimum if it falls short. Two targets and 1 trash make 3, raised to 6; with 5 trash they
// make 7, which stays; with -2 trash and no minimum they stay 2. Without targets the total is 0
// even though the minimum is 3.
TEST_F(SingleGeneratorTableTest, TrashIsToppedUpToTheMinimumItemCount) {
    struct Case {
        const char* name;
        int minimum;
        ItemList targets;
        int trashCount;
        std::size_t expectedTotal;
    };
    const std::vector<Case> cases = {
        {"raised to the minimum", 6, {*apple_, *pear_}, 1, 6},
        {"already above it", 6, {*apple_, *pear_}, 5, 7},
        {"no minimum, negative trash", 0, {*apple_, *pear_}, -2, 2},
        // No target means no category, so nothing to draw from.
        {"no targets", 3, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallSettings(c.minimum, InputModuleType::Drag);
        SingleGeneratorTable& table = MakeTable();
        table.InitWith(c.targets, c.trashCount);
        // An empty part still sets the list. An unset optional would mean that no part was given.
        ASSERT_TRUE(table.Generator()->ItemsToGenerate().has_value());
        EXPECT_EQ(table.Generator()->ItemsToGenerate()->size(), c.expectedTotal);
        int done = 0;
        // Both generator delays are zero, so the whole part spawns inside this call and the
        // callback can be checked without stepping the engine.
        table.GenerateItems([&done] { ++done; });
        EXPECT_EQ(done, 1) << "a part with nothing to spawn still reports";
        EXPECT_EQ(table.Items().size(), c.expectedTotal);
        // After an empty part the callback has run, yet the table does not count as generated.
        EXPECT_EQ(table.IsItemsGenerated(), c.expectedTotal > 0);
    }
}

TEST_F(SingleGeneratorTableTest, OperationsForwardToTheGenerator) {
    SingleGeneratorTable& table = MakeTable();
    table.SetGenerationLayer(4);
    EXPECT_EQ(table.Generator()->GenerationLayer(), 4);
    EXPECT_EQ(table.GenerationLayer(), 4);
    EXPECT_EQ(table.GetItemsGenerators(), (std::vector<ItemsGenerator*>{table.Generator()}));

    table.InitWith(ItemList{*apple_, *pear_}, 0);
    table.GenerateItems(nullptr);
    // This is a copy of the table's list, so both references can still be tested after the table
    // has let go of the items.
    const ItemList items = table.Items();
    ASSERT_EQ(items.size(), 2u);
    // Unlinking takes the item off the table's list without destroying it, so the DestroyAllItems
    // below no longer reaches it.
    table.UnlinkItems(ItemList{items[0]});
    EXPECT_EQ(table.Items(), (ItemList{items[1]}));
    table.DestroyAllItems();
    // The destruction is checked after one engine step; a reference to a destroyed item then tests
    // false.
    Steps(1);
    EXPECT_TRUE(items[0]);
    EXPECT_FALSE(items[1]);
}

TEST_F(SingleGeneratorTableTest, ATableWithoutAGeneratorRefusesWithOneLine) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Bare");
    auto& table = object->AddComponent<SingleGeneratorTable>();
    EXPECT_TRUE(table.GetItemsGenerators().empty());
    EXPECT_TRUE(table.Items().empty());
    EXPECT_EQ(table.GenerationLayer(), 0);
    // The capture starts after the plain reads above, so the counts cover only the two refused
    // calls, with one error for each.
    engine::LogCapture log;
    table.InitWith(ItemList{*apple_}, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    int done = 0;
    table.GenerateItems([&done] { ++done; });
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    // A refused call does not run the callback, unlike a part with nothing to spawn, which does
    // report.
    EXPECT_EQ(done, 0);
}

}  // namespace
