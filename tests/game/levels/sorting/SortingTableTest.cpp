// The sorting table: which layout a part gets, what its generators and boxes hold, the spoiled
// variant, and the insects on the boxes' areas.

#include "game/levels/sorting/SortingBox.h"
#include "game/levels/sorting/SortingTable.h"

#include "game/levels/insects/Insect.h"
#include "game/levels/insects/InsectsTableModule.h"

#include "game/flow/GameSaveData.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/SpoiledItemDataModule.h"
#include "tests/game/levels/sorting/FoodLevelTestKit.h"

#include "libs/components/Area.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace food_level_test {
namespace {

using engine::Vector3;

// Five kinds are enough for parts of two, three and four kinds plus one spoiled pair. The insects
// pointer belongs to the table made last, so a test with several tables can look at the insects of
// the newest one alone.
class SortingTableTest : public FoodLevelFixture {
protected:
    void SetUp() override {
        FoodLevelFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
        plum_ = &Template("Plum", 3);
        fig_ = &Template("Fig", 4);
        rotten_ = &Template("RottenApple", 5);
        apple_->gameObject().AddComponent<SpoiledItemDataModule>().SetAuthoredData(
            TemplateLink<Item>(*rotten_));
        // Each range has equal ends, which fixes the count, and the counts 3, 2 and 7 all differ,
        // so a wrong number of items shows which setting was used by mistake.
        Configure(R"({"_sortingMultiplicationForTwo": {"x": 3, "y": 3},
                      "_sortingMultiplicationForThree": {"x": 2, "y": 2},
                      "_sortingMultiplicationForFour": {"x": 7, "y": 7},
                      "_insectsSortingCount": {"x": 2, "y": 2}})");
        // Keeps the rule for the first sorting level out of the way; the test that wants it sets
        // the count back to 0.
        GameSaveData::Instance().SetSortingPlayedCount(1);
    }

    // Live layouts of the given sizes, each box inactive as authored, and an insects module.
    SortingTable& MakeTable(const std::vector<int>& layouts) {
        // Takes one number per layout, so {2, 3} gives a two-box layout at index 0 and a three-box
        // one at index 1. An empty list gives a table without layouts or generators.
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("SortingTable");
        SortingTable& table = root->AddComponent<SortingTable>();
        Insect& cockroach = *engine::GameObject::CreateTemplate("Cockroach")
                                 ->AddComponent<Insect>()
                                 .gameObject()
                                 .GetComponent<Insect>();
        engine::Ref<engine::GameObject> insectsObject =
            engine::GameObject::CreateTemplate("Insects");
        // One template serves for both kinds of insect, as the tests count and follow insects but
        // do not tell them apart.
        insectsObject->AddComponent<InsectsTableModule>().SetTemplates(
            TemplateLink<Insect>(cockroach), TemplateLink<Insect>(cockroach));
        // The module itself is a template, so the table is given a live instance of it, and the
        // fixture keeps a pointer for finding the insects below it.
        insects_ = engine::Instantiate(*insectsObject->GetComponent<InsectsTableModule>());
        table.SetInsectsModule(insects_);
        std::vector<SortingTable::TableSetup> setups;
        for (const int kinds : layouts) {
            engine::Ref<engine::GameObject> setupRoot =
                engine::GameObject::Create("Setup" + std::to_string(kinds));
            setupRoot->transform().SetParent(&root->transform(), false);
            SortingTable::TableSetup setup{.Root = setupRoot, .Boxes = {}};
            for (int i = 0; i < kinds; ++i) {
                ItemsGenerator& generator = MakeGenerator(setupRoot->transform(), "Generator");
                SortingBox& box = BoxOf<SortingBox>("Box", true);
                box.transform().SetParent(&setupRoot->transform(), false);
                box.gameObject().SetActive(false);
                engine::Ref<engine::GameObject> areaObject = engine::GameObject::Create("Area");
                // The object is switched off while it is moved and given its area, so the area
                // wakes up with its final position. Areas stand 3 apart, at x 0, 3 and 6, and so
                // have distinct places.
                areaObject->SetActive(false);
                areaObject->transform().SetPosition({static_cast<float>(i) * 3.0f, 0.0f, 0.0f});
                Tovik::Area& area = areaObject->AddComponent<Tovik::Area>();
                areaObject->SetActive(true);
                setup.Boxes.push_back({.Generator = engine::Ref<ItemsGenerator>(&generator),
                                       .Box = engine::Ref<TargetBox>(&box),
                                       .InsectsArea = engine::Ref(&area)});
            }
            // All layouts start switched off, so one that is active later can only have been
            // chosen by the table.
            setupRoot->SetActive(false);
            setups.push_back(std::move(setup));
        }
        table.SetSetups(std::move(setups));
        return table;
    }

    static engine::Ref<Item> Ref(Item* item) { return engine::Ref<Item>(item); }

    std::vector<Insect*> Insects() const {
        return insects_->gameObject().GetComponentsInChildren<Insect>();
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    Item* plum_ = nullptr;
    Item* fig_ = nullptr;
    Item* rotten_ = nullptr;
    InsectsTableModule* insects_ = nullptr;
};

// The number of kinds picks the layout, and a setting of its own picks the items per kind. The two
// are separate, which the four-kind case makes visible: it falls back to the two-box layout but
// still uses the count for four.
TEST_F(SortingTableTest, PartGetsTheLayoutOfItsKindsWithEveryKindFromEveryGenerator) {
    struct Case {
        const char* name;
        int played;
        std::vector<Item*> kinds;
        std::size_t layout;  // index of the layout used
        int perKind;         // items of each sorted kind per generator
        std::size_t boxes;
        bool warns;
    };
    // For four kinds there is no layout, so index 0 is used with a warning: two boxes, the first
    // two kinds, 7 of each, 14 items per generator. The tutorial count needs both a first level
    // and two kinds; three kinds on a first level get the usual 2.
    const Case cases[] = {
        {"first sorting level, two kinds",
         0,
         {apple_, pear_},
         0,
         SortingTable::TutorialItemsCount,
         2,
         false},
        {"two kinds later", 1, {pear_, plum_}, 0, 3, 2, false},
        {"three kinds", 1, {pear_, plum_, fig_}, 1, 2, 3, false},
        {"first level, three kinds", 0, {pear_, plum_, fig_}, 1, 2, 3, false},
        {"no layout for four kinds", 1, {apple_, pear_, plum_, fig_}, 0, 7, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSaveData::Instance().SetSortingPlayedCount(c.played);
        SortingTable& table = MakeTable({2, 3});
        std::vector<engine::Ref<Item>> targets;
        for (Item* item : c.kinds) {
            targets.push_back(Ref(item));
        }
        // Opened after the table is built, so that the warnings counted are those of InitWith.
        const engine::LogCapture log;
        table.InitWith(targets, 0);

        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "no layout"), c.warns ? 1u : 0u);
        EXPECT_FALSE(table.IsSpoiledSorting());
        for (std::size_t i = 0; i < table.Setups().size(); ++i) {
            // Compares all the layouts, since the chosen one must be on and the rest must be off.
            EXPECT_EQ(table.Setups()[i].Root->activeSelf(), i == c.layout);
        }
        ASSERT_EQ(table.ActiveGenerators().size(), c.boxes);
        ASSERT_EQ(table.CustomTargetBoxes().size(), c.boxes);
        for (std::size_t i = 0; i < c.boxes; ++i) {
            const ItemsGenerator& generator = *table.ActiveGenerators()[i];
            ASSERT_TRUE(generator.ItemsToGenerate());
            // Only the kinds the layout has boxes for, so that every box can be filled.
            EXPECT_EQ(generator.ItemsToGenerate()->size(),
                      c.boxes * static_cast<std::size_t>(c.perKind));
            TargetBox& box = *table.CustomTargetBoxes()[i];
            EXPECT_NE(&box, table.Setups()[c.layout].Boxes[i].Box.get()) << "a copy plays";
            EXPECT_TRUE(box.gameObject().activeInHierarchy());
            // There are as many generators as boxes, and each makes perKind items of the box's
            // kind. Three kinds at 2 each give a target of 6, which is all the items of that kind
            // on the table.
            EXPECT_EQ(box.ItemsTarget(), static_cast<int>(c.boxes) * c.perKind);
            // Boxes take the kinds in the order given to InitWith, so box 1 wants the second kind.
            EXPECT_EQ(box.TargetItems().front()->Id(), c.kinds[i]->Id());
        }
        engine::Destroy(&table.gameObject());
        Steps(1);
    }
}

// Going from three kinds to two has to switch the old layout off as well as the new one on, and
// the boxes must be new copies, so that nothing placed in the last part carries over.
TEST_F(SortingTableTest, NextPartOnTheSameTableStartsFromAFreshLayout) {
    SortingTable& table = MakeTable({2, 3});
    table.InitWith(std::vector<engine::Ref<Item>>{Ref(pear_), Ref(plum_), Ref(fig_)}, 0);
    const engine::Ref<TargetBox> firstBox = table.CustomTargetBoxes().front();
    table.InitWith(std::vector<engine::Ref<Item>>{Ref(pear_), Ref(plum_)}, 0);
    EXPECT_FALSE(table.Setups()[1].Root->activeSelf());
    EXPECT_TRUE(table.Setups()[0].Root->activeSelf());
    ASSERT_EQ(table.CustomTargetBoxes().size(), 2u);
    EXPECT_NE(table.CustomTargetBoxes().front().get(), firstBox.get());
}

TEST_F(SortingTableTest, GenerationReportsOnceEveryGeneratorHasSpawnedOrAtOnceWithoutAny) {
    SortingTable& empty = MakeTable({});
    int reports = 0;
    empty.InitWith(std::vector<engine::Ref<Item>>{Ref(pear_), Ref(plum_)}, 0);
    // No step is run before the check: with no generators the report has to come inside the call,
    // or a caller waiting for it would hang.
    empty.GenerateItems([&] { ++reports; });
    EXPECT_EQ(reports, 1) << "nothing to wait for";

    SortingTable& table = MakeTable({2});
    table.InitWith(std::vector<engine::Ref<Item>>{Ref(pear_), Ref(plum_)}, 0);
    table.GenerateItems([&] { ++reports; });
    // Spawning takes time, and 20 steps are enough for the two generators here.
    Steps(20);
    // The counter is shared with the empty table, which brought it to 1. A total of 2 means one
    // report for the whole table; one for each generator would make 3.
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(table.Items().size(), 12u) << "two generators of three pears and three plums";
}

// The pair must be given as the good kind first and its variant second. Insects then appear at
// both areas, and those of the good box are the ones that have somewhere to go.
TEST_F(SortingTableTest, SpoiledPairBringsInsectsThatMoveToTheSpoiledBoxWhenItIsFull) {
    struct Case {
        const char* name;
        bool insectsEnabled;
        const char* range;
        std::size_t perArea;
    };
    const Case cases[] = {
        {"insects on", true, R"({"x": 2, "y": 2})", 2},
        {"insects off", false, R"({"x": 2, "y": 2})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switch and range are set together, so the second case shows that the switch wins: a
        // range of 2 still brings no insects.
        Configure(std::string(R"({"_isInsectsEnabled": )") + (c.insectsEnabled ? "true" : "false") +
                  R"(, "_insectsSortingCount": )" + c.range + "}");
        SortingTable& table = MakeTable({2});
        table.InitWith(std::vector<engine::Ref<Item>>{Ref(apple_), Ref(rotten_)}, 0);
        EXPECT_TRUE(table.IsSpoiledSorting());
        EXPECT_EQ(table.SpoiledItemId(), rotten_->Id());
        const std::vector<Insect*> insects = Insects();
        // Two areas with 2 insects each make 4, while the list of those to move holds just the 2
        // from the first box.
        ASSERT_EQ(insects.size(), 2 * c.perArea);
        EXPECT_EQ(table.InsectsToMove().size(), c.perArea) << "those of the apple box";
        // Without insects there is nothing to follow, so the case clears its table away and skips
        // the move.
        if (c.perArea == 0) {
            engine::Destroy(&table.gameObject());
            Steps(1);
            continue;
        }
        // The area is taken from the authored setup, but the event below is raised on the played
        // copy of the box, as that is the one the table listens to.
        Tovik::Area* spoiledArea = table.Setups()[0].Boxes[1].InsectsArea.get();
        table.CustomTargetBoxes()[1]->TargetCompleted.Raise();
        // All four are checked, the two that began at the spoiled box included: they keep their
        // area and are on the move too.
        for (Insect* insect : insects) {
            EXPECT_EQ(insect->Area(), spoiledArea);
            EXPECT_TRUE(insect->IsMoving());
        }
        engine::Destroy(&table.gameObject());
        Steps(1);
    }
}

TEST_F(SortingTableTest, TwoKindsThatAreNoSpoiledPairSortAsBasic) {
    SortingTable& table = MakeTable({2});
    // Insects are switched on so that their absence is due to the order of the pair. The settings
    // come after the table is made but before InitWith, which is when they matter.
    Configure(R"({"_isInsectsEnabled": true})");
    table.InitWith(std::vector<engine::Ref<Item>>{Ref(rotten_), Ref(apple_)}, 0);
    EXPECT_FALSE(table.IsSpoiledSorting()) << "the spoiled variant must come second";
    EXPECT_TRUE(Insects().empty());
}

}  // namespace
}  // namespace food_level_test
