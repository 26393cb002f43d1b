// The sorting level: its variant's name and counters, the magnet input and the customer's bag.

#include "game/levels/sorting/MagnetDragProcessor.h"
#include "game/levels/sorting/SortingLevel.h"
#include "game/levels/sorting/SortingTable.h"

#include "game/flow/AnalyticsHelper.h"
#include "game/flow/GameSaveData.h"
#include "game/items/DragInputManager.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/SpoiledItemDataModule.h"
#include "tests/game/levels/sorting/FoodLevelTestKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace food_level_test {
namespace {

// The three templates give two pairings: apple with its rotten variant, which sorts as spoiled,
// and apple with pear, which sorts as basic. Tests change nothing but the second item to switch
// between them.
class SortingLevelTest : public FoodLevelFixture {
protected:
    void SetUp() override {
        FoodLevelFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
        rotten_ = &Template("RottenApple", 3);
        // This link on the apple is what makes the rotten one its variant; the rotten template
        // itself knows nothing of the apple.
        apple_->gameObject().AddComponent<SpoiledItemDataModule>().SetAuthoredData(
            TemplateLink<Item>(*rotten_));
        // Equal x and y leave no room for chance, so the number of items per kind is fixed.
        Configure(R"({"_sortingMultiplicationForTwo": {"x": 1, "y": 1}})");
        // Any count above zero will do: at zero a two-kind part is treated as the first sorting
        // level and gets the tutorial's number of items.
        GameSaveData::Instance().SetSortingPlayedCount(3);
    }

    // A sorting table with one two-box layout.
    SortingTable& MakeTable() {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("SortingTable");
        SortingTable& table = root->AddComponent<SortingTable>();
        // The table's own object doubles as the root of its single layout, so switching the layout
        // on or off acts on the whole table.
        SortingTable::TableSetup setup{.Root = root, .Boxes = {}};
        for (int i = 0; i < 2; ++i) {
            TargetBox& box = BoxOf<TargetBox>("Box", true);
            box.transform().SetParent(&root->transform(), false);
            // Authored boxes stay inactive, as the table plays with copies of them. Tests
            // therefore have to ask for CustomTargetBoxes and not reach for these.
            box.gameObject().SetActive(false);
            setup.Boxes.push_back(
                {.Generator = engine::Ref<ItemsGenerator>(&MakeGenerator(root->transform(), "Gen")),
                 .Box = engine::Ref<TargetBox>(&box),
                 .InsectsArea = {}});
        }
        table.SetSetups({setup});
        return table;
    }

    // The catalogue knows only these items.
    void AddToCatalogue(const std::vector<Item*>& items) {
        ItemsCategory entry;
        entry.SetCategory(ItemCategory::Fruits);
        entry.SetFreeItems(std::vector<TemplateLink<Item>>(items.begin(), items.end()));
        library_->Categories().push_back(std::move(entry));
        // The cache is built after the category is in the list; an item added later would not be
        // in it until the next build.
        library_->BuildRuntimeCache();
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    Item* rotten_ = nullptr;
};

// The pair given to the table decides the variant, and the level takes its stage name and its
// played flag from that. Each case checks both flags, so setting the wrong one, or both, fails.
TEST_F(SortingLevelTest, VariantNamesTheStageAndSetsItsPlayedFlag) {
    struct Case {
        const char* name;
        Item* second;
        const char* tracking;
        bool spoiledPlayed;
        bool basePlayed;
    };
    const Case cases[] = {
        {"spoiled pair", rotten_, "sorting_spoiled", true, false},
        {"two kinds", pear_, "sorting_basic", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSaveData& progress = GameSaveData::Instance();
        // The save data is shared by the cases, so a flag left over from the first would make the
        // second pass or fail for the wrong reason.
        progress.SetIsSpoiledSortingPlayed(false);
        progress.SetIsBaseSortingPlayed(false);
        // The counter goes on rising from case to case, hence the comparison with the value
        // before: 3 to 4, then 4 to 5.
        const int played = progress.SortingPlayedCount();
        SortingTable& table = MakeTable();
        // Must come before the level hooks, since the boxes handed to them exist only once the
        // table has been given its items.
        table.InitWith(
            std::vector<engine::Ref<Item>>{engine::Ref<Item>(apple_), engine::Ref<Item>(c.second)},
            0);
        SortingLevel level;
        recorder_.Clear();
        AnalyticsHelper::TrackLevelStarted(5, false);
        level.PrepareLevelToStart(table, table.CustomTargetBoxes());
        level.StartLevel(table, table.CustomTargetBoxes());
        level.LevelStarted();
        EXPECT_FALSE(level.RunNextStage(table, table.CustomTargetBoxes(), OrderOf({apple_})).first);
        level.PrepareLevelToEnd();
        const std::string tracking = c.tracking;
        // No level completion is listed, because the test ends the level's stage without calling
        // TrackLevelCompleted.
        EXPECT_EQ(Reports(),
                  (std::vector<std::string>{"LevelStart(5)", "StageStart(" + tracking + ", 1)",
                                            "StageComplete(" + tracking + ", 1)"}));
        EXPECT_EQ(progress.SortingPlayedCount(), played + 1);
        EXPECT_EQ(progress.IsSpoiledSortingPlayed(), c.spoiledPlayed);
        EXPECT_EQ(progress.IsBaseSortingPlayed(), c.basePlayed);
        EXPECT_EQ(CompletedSortingLevels(), 0) << "the classic counter is not touched";
        // Removes the table, and the step lets the removal take effect before the next case builds
        // its own.
        engine::Destroy(&table.gameObject());
        Steps(1);
    }
}

TEST_F(SortingLevelTest, InputSwitchesToTheMagnetOnTheHighDragPlane) {
    // The maker has to be known before PrepareInput asks for the magnet, as the manager builds its
    // processor through it.
    DragInputManager::RegisterProcessorMaker(DragInputManager::Processor::Magnet, [] {
        return std::make_unique<MagnetDragProcessor>();
    });
    DragInputManager& input =
        engine::GameObject::Create("DragInput")->AddComponent<DragInputManager>();
    // The level is handed no manager, so PrepareInput has to find the one created above; that
    // object must exist by now.
    SortingLevel level;
    level.PrepareInput();
    EXPECT_EQ(input.ActiveProcessor(), DragInputManager::Processor::Magnet);
    EXPECT_FLOAT_EQ(input.DragPlaneShift(), SortingLevel::DragPlaneDistance);
    EXPECT_FLOAT_EQ(input.GrabAnchor(), 0.0f);
    auto* magnet = dynamic_cast<MagnetDragProcessor*>(input.DragProcessor());
    ASSERT_NE(magnet, nullptr);
    ASSERT_NE(magnet->Grabber(), nullptr);
    EXPECT_EQ(magnet->Grabber()->gameObject().name(), MagnetDragProcessor::GrabberName);
    // Makers are registered on the class and not on this manager, so the entry would otherwise
    // remain for later tests.
    DragInputManager::UnregisterProcessorMaker(DragInputManager::Processor::Magnet);
}

TEST_F(SortingLevelTest, BagHoldsOnlyCatalogueItems) {
    RegisterBag();
    AddToCatalogue({apple_});
    SortingLevel level;
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("BoxesRoot");
    // The order names the rotten apple as well, yet it is absent from the catalogue. That makes it
    // the item the bag has to leave out.
    const CustomersOrder order = OrderOf({apple_, rotten_});
    ASSERT_NE(level.GetBoxForCustomer(order, root->transform(), nullptr), nullptr);
    ASSERT_NE(level.FinalOrderGenerator(), nullptr);
    const auto& planned = level.FinalOrderGenerator()->ItemsToGenerate();
    ASSERT_TRUE(planned);
    // Leaving out the rotten one must not make the bag smaller: the full number is still planned,
    // all of it apples here.
    EXPECT_EQ(planned->size(), static_cast<std::size_t>(FoodLevel::BagItemsCount));
    for (const engine::Ref<Item>& item : *planned) {
        EXPECT_EQ(item->Id(), apple_->Id()) << "the spoiled variant is no catalogue item";
    }
}

}  // namespace
}  // namespace food_level_test
