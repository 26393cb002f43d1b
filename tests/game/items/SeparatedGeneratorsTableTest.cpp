/*
 * Checks how tables share their target items among several generators. InitWith groups equal
 * targets into entries, hands each entry to one generator and fills spare generators with other
 * items of the category; GenerateItems then spawns them and reports once when the generators in
 * use have finished. The tests read the plan after InitWith and the spawned items after
 * GenerateItems. Derived tables change only the counts or the category, so they share the same
 * fixture, catalogue and templates.
 */
#include "game/items/SeparatedGeneratorsTable.h"

#include "game/items/ConstantItemsCountTable.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/ItemsSizeBasedTable.h"

#include "tests/game/items/TableTestKit.h"
#include "tests/libs/RandomScript.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using table_test::ItemList;
using Counts = std::map<std::string, int>;

class SeparatedGeneratorsTableTest : public table_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The number is the item's id, which decides whether two items count as equal. Templates
        // without a size class have no size module.
        apple_ = &Template("Apple", 1, ItemSizeClass::Small);
        banana_ = &Template("Banana", 2, ItemSizeClass::Huge);
        trash_ = &Template("Trash", 3, ItemSizeClass::Tiny);
        locked_ = &Template("Locked", 4);
        carrot_ = &Template("Carrot", 5);
        leek_ = &Template("Leek", 6);
        // The second list holds items that belong to the category but are not available, so Locked
        // must never turn up as a spare item.
        AddCategory(ItemCategory::Fruits, {apple_, banana_, trash_}, {locked_});
        AddCategory(ItemCategory::Veges, {carrot_, leek_});
        Catalogue();
    }

    // A table of type T with `count` generators as children, spawning without delays.
    template <class T = SeparatedGeneratorsTable>
    T& MakeTable(int count, bool randomOrder = false) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Table");
        T& table = object->AddComponent<T>();
        SeparatedGeneratorsTable::GeneratorList generators;
        for (int i = 0; i < count; ++i) {
            ItemsGenerator& generator = MakeGenerator("Generator" + std::to_string(i));
            generator.transform().SetParent(&object->transform(), false);
            generators.emplace_back(generator);
        }
        // The list is moved into the table, so generators is not used after this.
        table.SetItemsGenerators(std::move(generators));
        table.SetIsRandomOrder(randomOrder);
        return table;
    }

    // What each generator of the array is set to spawn, by item name; empty when not
    // initialised.
    static std::vector<Counts> Plan(const SeparatedGeneratorsTable& table) {
        std::vector<Counts> plan;
        // The result has one entry per generator, in array order, so idle generators keep their
        // place as empty maps.
        for (const ItemsGenerator* generator : table.GetItemsGenerators()) {
            plan.push_back(CountByName(generator->ItemsToGenerate()));
        }
        return plan;
    }

    Item* apple_ = nullptr;
    Item* banana_ = nullptr;
    Item* trash_ = nullptr;
    Item* locked_ = nullptr;
    Item* carrot_ = nullptr;
    Item* leek_ = nullptr;
};

TEST_F(SeparatedGeneratorsTableTest, EachDistinctTargetGetsAGeneratorAndSpareOnesGetTrash) {
    struct Case {
        const char* name;
        int constantCount;  // 0: the base table
        int trashCount;
        std::vector<Counts> expected;
    };
    // Targets {A, A, B} on three generators; the only available spare item is the trash.
    const std::vector<Case> cases = {
        {"base, no trash", 0, 0, {{{"Apple", 2}}, {{"Banana", 1}}, {{"Trash", 1}}}},
        {"base, trash 2 on every entry", 0, 2, {{{"Apple", 4}}, {{"Banana", 3}}, {{"Trash", 3}}}},
        {"constant 2, negative trash", 2, -1, {{{"Apple", 2}}, {{"Banana", 2}}, {{"Trash", 2}}}},
        {"constant 3, no trash", 3, 0, {{{"Apple", 2}}, {{"Banana", 1}}, {{"Trash", 3}}}},
    };
    // With a trash count of zero or more, a target entry gets its own copies plus that count: 2
    // apples and a trash count of 2 make 4. A spare entry starts from the table's count instead, 1
    // in the base table and 3 in the last case. A negative trash count raises a target entry to at
    // least the table's count, so one banana becomes 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeparatedGeneratorsTable* table = nullptr;
        if (c.constantCount > 0) {
            auto& constant = MakeTable<ConstantItemsCountTable>(3);
            constant.SetGenerationItemsCount(c.constantCount);
            table = &constant;
        } else {
            table = &MakeTable(3);
        }
        table->InitWith(ItemList{*apple_, *apple_, *banana_}, c.trashCount);
        EXPECT_EQ(Plan(*table), c.expected);
        int done = 0;
        table->GenerateItems([&done] { ++done; });
        // With all delays at zero the report comes inside GenerateItems, without an engine step.
        EXPECT_EQ(done, 1);
        Counts spawned;
        for (const auto& [name, count] : CountByName(table->Items())) {
            spawned[name] = count;
        }
        Counts planned;
        for (const Counts& entry : c.expected) {
            // Merging with insert keeps the first count of a repeated name; it works here because
            // each name occurs on just one generator per case.
            planned.insert(entry.begin(), entry.end());
        }
        EXPECT_EQ(spawned, planned);
    }
}

TEST_F(SeparatedGeneratorsTableTest, SizeBasedCountsFollowTheSizeClass) {
    auto& table = MakeTable<ItemsSizeBasedTable>(3);
    // Negative trash: at least the size count per entry.
    table.InitWith(ItemList{*apple_, *apple_, *banana_}, -1);
    // Two small apples rise to 4, the single huge banana stays at 1 and the tiny trash item gets
    // 5.
    EXPECT_EQ(Plan(table), (std::vector<Counts>{{{"Apple", 4}}, {{"Banana", 1}}, {{"Trash", 5}}}));

    struct Case {
        const char* name;
        std::optional<ItemSizeClass> size;
        bool missingItem;
        int expected;
    };
    const std::vector<Case> cases = {
        {"tiny", ItemSizeClass::Tiny, false, 5},
        {"small", ItemSizeClass::Small, false, 4},
        {"default", ItemSizeClass::Default, false, 3},
        {"big", ItemSizeClass::Big, false, 2},
        {"huge", ItemSizeClass::Huge, false, 1},
        {"outside the enum", static_cast<ItemSizeClass>(9), false, 3},
        {"no size module", std::nullopt, false, 3},
        {"no item", std::nullopt, true, 3},
    };
    // Ids from 101 on keep these templates apart from the six of the fixture.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Item* item = c.missingItem ? nullptr : &Template(c.name, ++id, c.size);
        // A size outside the enum, an item without a size module and a null item all fall back to
        // the default count of 3.
        EXPECT_EQ(table.GenerationItemsCountFor(item), c.expected);
    }
    EXPECT_FLOAT_EQ(table.FirstTutorDelay(), 1.3f);
}

TEST_F(SeparatedGeneratorsTableTest, RandomOrderHandsEntriesToTheLastGeneratorsShuffled) {
    auto& table = MakeTable(4, /*randomOrder=*/true);
    {
        // Two entries use the last two generators; the shuffle of two swaps them on index 0.
        // No spare item exists, so the trash draw takes nothing.
        Tovik::test::RandomScript script;
        // Scripts a single draw: index 0 out of a range of two. Swapping the pair turns carrot,
        // leek into leek, carrot, and these land on generators 2 and 3.
        script.Index(0, 2);
        table.InitWith(ItemList{*carrot_, *leek_}, 0);
        // Zero draws left means the shuffle really took the scripted value.
        EXPECT_EQ(script.drawsLeft(), 0u);
    }
    EXPECT_EQ(Plan(table), (std::vector<Counts>{{}, {}, {{"Leek", 1}}, {{"Carrot", 1}}}));
}

TEST_F(SeparatedGeneratorsTableTest, ArrayOrderLeavesSpareGeneratorsIdleAndReportsOnce) {
    auto& table = MakeTable(4);
    std::vector<engine::Ref<engine::GameObject>> lids;
    const std::vector<ItemsGenerator*> generators = table.GetItemsGenerators();
    for (std::size_t i = 0; i < generators.size(); ++i) {
        lids.push_back(engine::GameObject::Create("Lid" + std::to_string(i)));
        // The delays are 0.25, 0.5, 0.75 and 1 second, the last two on generators that will stay
        // idle.
        generators[i]->SetLid(lids.back()->transform());
        // Different finishing times: the report waits for the last one.
        generators[i]->SetInitialDelay(0.25f * static_cast<float>(i + 1));
    }
    // Both vegetables are targets, so the category has no spare item left for generators 2 and 3.
    table.InitWith(ItemList{*carrot_, *leek_}, 0);
    EXPECT_EQ(Plan(table), (std::vector<Counts>{{{"Carrot", 1}}, {{"Leek", 1}}, {}, {}}));
    // A lid covers an idle generator and is hidden on one that has items to spawn.
    const std::vector<bool> lidShown = {false, false, true, true};
    for (std::size_t i = 0; i < lids.size(); ++i) {
        EXPECT_EQ(lids[i]->activeSelf(), lidShown[i]) << "lid " << i;
    }

    int done = 0;
    table.GenerateItems([&done] { ++done; });
    // At 0.25 s only the carrot's generator has finished, so there is no report yet.
    Steps(1, 0.25);
    EXPECT_EQ(done, 0);
    // At 0.5 s the leek's generator finishes too. The report does not wait for the longer delays
    // of the idle generators.
    Steps(1, 0.25);
    EXPECT_EQ(done, 1);
    // Two more seconds run past the delays of 0.75 and 1 second, which must not cause a second
    // report.
    Steps(8, 0.25);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(CountByName(table.Items()), (Counts{{"Carrot", 1}, {"Leek", 1}}));
}

TEST_F(SeparatedGeneratorsTableTest, TooManyDistinctItemsAreRefusedAndNeverReport) {
    auto& table = MakeTable(2);
    // The level is set so that the number in the log line is known.
    GameSaveData::Instance().SetCurrentLevel(7);
    {
        engine::LogCapture log;
        table.InitWith(ItemList{*apple_, *banana_, *trash_}, 0);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, "Cannot init Table table /w too many items! Level: 7");
    }
    for (const ItemsGenerator* generator : table.GetItemsGenerators()) {
        // The refusal covers the whole table: not even the first two items, which would fit, reach
        // a generator.
        EXPECT_FALSE(generator->IsInitialized());
    }
    // The tutorial set-up still ran.
    EXPECT_EQ(table.TargetItems().size(), 3u);
    int done = 0;
    table.GenerateItems([&done] { ++done; });
    // Ten steps give a late callback its chance. A caller that waits for the report of a refused
    // table would wait for ever.
    Steps(10);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(table.IsItemsGenerated());
}

TEST_F(SeparatedGeneratorsTableTest, AnEmptyPartTakesNoTrashAndReportsAtOnce) {
    auto& table = MakeTable(3, /*randomOrder=*/true);
    {
        // Category None: no trash, so not a single draw.
        Tovik::test::RandomScript script;
        // An empty list has no category to draw from, so the trash count of 2 has no effect even
        // though three generators are free.
        table.InitWith(ItemList{}, 2);
    }
    EXPECT_EQ(Plan(table), (std::vector<Counts>{{}, {}, {}}));
    int done = 0;
    table.GenerateItems([&done] { ++done; });
    // No generator has work, so there is nothing to wait for and the callback still runs once,
    // inside the call.
    EXPECT_EQ(done, 1);
}

TEST_F(SeparatedGeneratorsTableTest, TheOwnCategoryReplacesTheFirstTargets) {
    class VegesTable : public SeparatedGeneratorsTable {
    public:
        // The spare items now come from the vegetables, although the only target is a fruit.
        std::optional<Item::Category> ItemsCategory() const override {
            return Item::Category::Veges;
        }
    };
    auto& table = MakeTable<VegesTable>(3);
    table.InitWith(ItemList{*apple_}, 0);
    const std::vector<Counts> plan = Plan(table);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0], (Counts{{"Apple", 1}}));
    // The spare picks come in random order.
    Counts spare = plan[1];
    // Merging the two spare entries makes the check independent of which generator got which
    // vegetable.
    spare.insert(plan[2].begin(), plan[2].end());
    EXPECT_EQ(spare, (Counts{{"Carrot", 1}, {"Leek", 1}}));

    // The trash list keeps catalogue order and drops unavailable and excluded items.
    const std::vector<engine::Ref<Item>> trash =
        table.GetTrashItems(Item::Category::Fruits, ItemList{*banana_});
    EXPECT_EQ(trash, (std::vector<engine::Ref<Item>>{*apple_, *trash_}));
    EXPECT_TRUE(table.GetTrashItems(Item::Category::None).empty());
    // Toys was never added to the catalogue, so an unknown category gives an empty list just as
    // None does.
    EXPECT_TRUE(table.GetTrashItems(Item::Category::Toys).empty());
}

TEST_F(SeparatedGeneratorsTableTest, SeparateItemsCountsCopiesTogetherInFirstOrder) {
    auto& table = MakeTable(3);
    Item& secondApple = Template("Apple copy", 1);  // the same id as the apple
    // Entries follow the first appearance, so banana comes before apple. The copy with the same id
    // adds to the apple's entry, making 3, and the entry keeps the item that was seen first.
    const SeparatedGeneratorsTable::ItemCounts counts =
        table.SeparateItems(ItemList{*banana_, *apple_, secondApple, *banana_, *apple_});
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].first, engine::Ref<Item>(*banana_));
    EXPECT_EQ(counts[0].second, 2);
    EXPECT_EQ(counts[1].first, engine::Ref<Item>(*apple_));
    EXPECT_EQ(counts[1].second, 3);
}

TEST_F(SeparatedGeneratorsTableTest, TableOperationsCoverEveryGenerator) {
    auto& table = MakeTable(3);
    EXPECT_FALSE(table.IsItemsGenerated());
    table.SetGenerationLayer(6);
    for (const ItemsGenerator* generator : table.GetItemsGenerators()) {
        EXPECT_EQ(generator->GenerationLayer(), 6);
    }
    EXPECT_EQ(table.GenerationLayer(), 6);
    // A table without generators has no layer to read and answers 0.
    EXPECT_EQ(MakeTable(0).GenerationLayer(), 0);

    table.InitWith(ItemList{*apple_, *banana_}, 0);
    // A null callback is accepted; the items are still generated.
    table.GenerateItems(nullptr);
    EXPECT_TRUE(table.IsItemsGenerated());
    const ItemList items = table.Items();
    ASSERT_EQ(items.size(), 3u);
    // Array order of the generators.
    EXPECT_EQ(items[0]->gameObject().name(), "Apple");
    EXPECT_EQ(items[1]->gameObject().name(), "Banana");
    EXPECT_EQ(items[2]->gameObject().name(), "Trash");

    // Unlinking takes the item out of the table's list without destroying it, so the later destroy
    // calls no longer reach it.
    table.UnlinkItems(ItemList{items[1]});
    EXPECT_EQ(table.Items(), (ItemList{items[0], items[2]}));
    items[0]->SetIsCollected(true);
    // Only items marked as collected are removed; the trash item stays in the list.
    table.DestroyCollectedItems();
    EXPECT_EQ(table.Items(), (ItemList{items[2]}));
    table.DestroyAllItems();
    // The step after the destroy call comes before the references are checked for being empty.
    Steps(1);
    EXPECT_FALSE(table.IsItemsGenerated());
    EXPECT_FALSE(items[0]);
    EXPECT_TRUE(items[1]) << "an unlinked item belongs to someone else";
    EXPECT_FALSE(items[2]);
}

TEST_F(SeparatedGeneratorsTableTest, ADestroyedTableNeverCallsBack) {
    auto& table = MakeTable(2);
    for (ItemsGenerator* generator : table.GetItemsGenerators()) {
        generator->SetInitialDelay(0.25f);
    }
    table.InitWith(ItemList{*apple_}, 0);
    int done = 0;
    table.GenerateItems([&done] { ++done; });
    // The table goes while its generators still wait out their 0.25 s, so the callback is pending
    // at this moment.
    engine::Destroy(&table.gameObject());
    // One second is four times the delay, enough for a surviving callback to show itself.
    Steps(4, 0.25);
    EXPECT_EQ(done, 0);
}

TEST_F(SeparatedGeneratorsTableTest, AnInstantiatedTemplateDrivesItsOwnGenerators) {
    engine::Ref<engine::GameObject> source = engine::GameObject::CreateTemplate("TableTemplate");
    auto& original = source->AddComponent<SeparatedGeneratorsTable>();
    SeparatedGeneratorsTable::GeneratorList generators;
    for (int i = 0; i < 2; ++i) {
        // The generators are made by hand because they must be template children of the source for
        // the copy to include them; their delays are set to zero so that the copy can finish
        // without steps.
        engine::Ref<engine::GameObject> child =
            engine::GameObject::CreateTemplate("Generator" + std::to_string(i));
        child->transform().SetParent(&source->transform(), false);
        auto& generator = child->AddComponent<ItemsGenerator>();
        generator.SetInitialDelay(0.0f);
        generator.SetGenerationDelay(0.0f);
        generators.emplace_back(generator);
    }
    original.SetItemsGenerators(generators);
    original.SetIsRandomOrder(false);

    SeparatedGeneratorsTable* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    const std::vector<ItemsGenerator*> own = copy->GetItemsGenerators();
    ASSERT_EQ(own.size(), 2u);
    for (const ItemsGenerator* generator : own) {
        // References to the template's children must point at the copied children, or the copy
        // would start the original's generators.
        EXPECT_EQ(generator->transform().parent(), &copy->transform());
    }
    int done = 0;
    copy->InitWith(ItemList{*apple_}, 0);
    copy->GenerateItems([&done] { ++done; });
    EXPECT_EQ(done, 1);
    const ItemList items = copy->Items();
    ASSERT_EQ(items.size(), 2u);
    // Only the first name is fixed: the second generator gets a randomly picked spare fruit.
    EXPECT_EQ(items[0]->gameObject().name(), "Apple");
    for (const ItemsGenerator* generator : original.GetItemsGenerators()) {
        // Working with the copy must leave the template's own generators untouched.
        EXPECT_FALSE(generator->IsInitialized());
    }
}

}  // namespace
