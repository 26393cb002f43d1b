// The candies table: the ordered candies and the spare piles of other candies.

#include "game/levels/sweets/CandiesTable.h"

#include "game/items/ItemsGenerator.h"

#include "tests/game/items/TableTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using table_test::ItemList;
using Counts = std::map<std::string, int>;

// Candies of several size classes, one locked candy and one fruit. The last two are never meant to
// reach a generator, so a spare pile of either means that the choice looked beyond the free
// candies.
class CandiesTableTest : public table_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        gumdrop_ = &Template("Gumdrop", 1, ItemSizeClass::Tiny);
        lollipop_ = &Template("Lollipop", 2, ItemSizeClass::Small);
        caramel_ = &Template("Caramel", 3);
        toffee_ = &Template("Toffee", 4, ItemSizeClass::Big);
        locked_ = &Template("Locked", 5);
        apple_ = &Template("Apple", 6);
    }

    // Takes the free candies of a case; the locked one is always added to the same category, and
    // the fruit to another. The base call comes last, once both categories are in place.
    void Catalogue(const std::vector<Item*>& candies) {
        AddCategory(ItemCategory::Candies, candies, {locked_});
        AddCategory(ItemCategory::Fruits, {apple_});
        TableFixture::Catalogue();
    }

    CandiesTable& MakeTable(int count) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("CandiesTable");
        CandiesTable& table = object->AddComponent<CandiesTable>();
        SeparatedGeneratorsTable::GeneratorList generators;
        for (int i = 0; i < count; ++i) {
            ItemsGenerator& generator = MakeGenerator("Generator" + std::to_string(i));
            generator.transform().SetParent(&object->transform(), false);
            // The list follows the order of creation, and all generators are children of the
            // table's object.
            generators.emplace_back(generator);
        }
        table.SetItemsGenerators(std::move(generators));
        return table;
    }

    // The plans of the generators that were given something, and whether each keeps the
    // template's look.
    static std::vector<std::pair<Counts, bool>> Plans(const CandiesTable& table) {
        std::vector<std::pair<Counts, bool>> plans;
        for (const ItemsGenerator* generator : table.GetItemsGenerators()) {
            // A generator that was given nothing has no plan to read, so it is left out, and the
            // size of the result tells how many are in use.
            if (generator->IsInitialized()) {
                plans.emplace_back(CountByName(generator->ItemsToGenerate()),
                                   !generator->VariantionEnebled());
            }
        }
        return plans;
    }

    // Spreads the pairs into single entries, as an order lists each item by itself: 2 gumdrops and
    // 3 lollipops become a list of five.
    static ItemList Order(const std::vector<std::pair<Item*, int>>& kinds) {
        ItemList order;
        for (const auto& [item, count] : kinds) {
            order.insert(order.end(), static_cast<std::size_t>(count), engine::Ref<Item>(item));
        }
        return order;
    }

    Item* gumdrop_ = nullptr;
    Item* lollipop_ = nullptr;
    Item* caramel_ = nullptr;
    Item* toffee_ = nullptr;
    Item* locked_ = nullptr;
    Item* apple_ = nullptr;
};

// An ordered candy gets the larger of what was asked and what its size class gives. Two gumdrops
// ordered still make a pile of 5, while 30 caramels stay 30.
TEST_F(CandiesTableTest, OrderedCandiesComeInTheirCountsAndSpareGeneratorsGetOtherCandies) {
    struct Case {
        const char* name;
        std::vector<Item*> available;
        int generators;
        std::vector<std::pair<Item*, int>> order;
        // Counts of each target, in order, then how many spare piles and of what size.
        std::vector<Counts> targets;
        std::size_t spares;
    };
    // In the first case two of four generators serve the order and two get other candies. In the
    // second caramel is the only other candy, so one generator stays empty and three plans remain.
    // In the third one generator holds the 30 caramels and the other the gumdrops.
    const std::vector<Case> cases = {
        {"two kinds on four generators: two other candies",
         {gumdrop_, lollipop_, caramel_, toffee_},
         4,
         {{gumdrop_, 2}, {lollipop_, 3}},
         {{{"Gumdrop", 5}}, {{"Lollipop", 4}}},
         2},
        {"fewer other candies than spare generators",
         {gumdrop_, lollipop_, caramel_},
         4,
         {{gumdrop_, 1}, {lollipop_, 1}},
         {{{"Gumdrop", 5}}, {{"Lollipop", 4}}},
         1},
        {"a shovel order asks for more than the size class gives",
         {gumdrop_, caramel_},
         2,
         {{caramel_, 30}},
         {{{"Caramel", 30}}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The library is shared by the cases; without this the candies of the last case would
        // still be there to fill spare piles.
        library_->Categories().clear();
        Catalogue(c.available);
        CandiesTable& table = MakeTable(c.generators);
        table.InitWith(Order(c.order), 7);
        const std::vector<std::pair<Counts, bool>> plans = Plans(table);
        // Comes to 4, 3 and 2 plans for the three cases. It has to hold first, as the loop sorts
        // the plans into targets and spares without counting the spares again.
        ASSERT_EQ(plans.size(), c.targets.size() + c.spares);
        std::vector<Counts> targets;
        std::vector<std::string> spareNames;
        for (const auto& [plan, keepsLook] : plans) {
            ASSERT_EQ(plan.size(), 1u) << "one candy per generator";
            const auto& [name, count] = *plan.begin();
            // Plans hold names and not items, so the order is searched by the name of the
            // template's object.
            const bool ordered = std::any_of(c.order.begin(), c.order.end(), [&](const auto& e) {
                return e.first->gameObject().name() == name;
            });
            if (ordered) {
                targets.push_back(plan);
                EXPECT_TRUE(keepsLook);
                continue;
            }
            // Spare piles may vary their look, whereas the ordered candies above must look like
            // their template.
            EXPECT_FALSE(keepsLook);
            EXPECT_NE(name, "Locked");
            EXPECT_NE(name, "Apple") << "spare piles are candies";
            // Looks among the names seen so far, before this one is added, so a candy used for two
            // spare piles is caught at the second.
            EXPECT_EQ(std::count(spareNames.begin(), spareNames.end(), name), 0) << "distinct";
            spareNames.push_back(name);
        }
        // Sorting both lists makes the check independent of which generator was given which candy.
        std::sort(targets.begin(), targets.end());
        std::vector<Counts> expected = c.targets;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(targets, expected);
    }
}

}  // namespace
