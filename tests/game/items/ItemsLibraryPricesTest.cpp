/*
 * Checks how ItemsLibrary prices a category and how it picks the items a shop offers. A price
 * comes from the category's row in the settings and the number of money purchases in the save.
 * Offers are taken in turn from the money list and the advert list, continuing after the last item
 * saved for each, and every take updates that saved position. The tests therefore write rows and
 * entries first, call BuildRuntimeCache once the entries are in, then adjust the save and query.
 */
#include "game/items/ItemsLibrary.h"

#include "tests/game/items/CatalogueTestKit.h"

#include "game/flow/GameSaveData.h"
#include "game/items/Item.h"
#include "game/items/ItemsGroup.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using catalogue_test::IdOf;

class ItemsLibraryPricesTest : public catalogue_test::CatalogueFixture {};

// The price is the starting price plus the increment for each purchase: 50 + 2 * 25 = 100. When
// two rows name the same category the first wins, so the row with 999 has no effect, and a
// category without a row costs 0 whatever was bought.
TEST_F(ItemsLibraryPricesTest, PriceIsStartPlusIncrementPerMoneyPurchase) {
    SetPriceRows(R"([{"Category": 0, "StartingPrice": 50, "PriceIncrement": 25},
                     {"Category": 0, "StartingPrice": 999, "PriceIncrement": 1},
                     {"Category": 4, "StartingPrice": 10, "PriceIncrement": 0}])");
    struct Case {
        const char* name;
        ItemCategory category;
        int purchases;
        int price;
    };
    const Case cases[] = {
        {"never bought", ItemCategory::Fruits, 0, 50},
        {"two bought", ItemCategory::Fruits, 2, 100},
        {"no increment", ItemCategory::Candies, 3, 10},
        {"no row", ItemCategory::Veges, 4, 0},
    };
    // The cases share one save and purchases add up, so the unbought Fruits case has to come
    // before the one that buys two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.purchases; ++i) {
            Save().IncreaseCostStepFor(c.category);
        }
        EXPECT_EQ(library_->GetCostFor(c.category), c.price);
    }
}

// A result beyond the int range is reported as 0 with a warning instead of wrapping round. Fruits
// fails through its starting price and Veges through its increment, while Food lands exactly on
// the largest int and is still valid.
TEST_F(ItemsLibraryPricesTest, PriceThatLeavesIntRangeIsNoPrice) {
    // Negative rows never get this far: the settings read them as 0.
    SetPriceRows(R"([{"Category": 0, "StartingPrice": 2147483647, "PriceIncrement": 1},
                     {"Category": 1, "StartingPrice": 1, "PriceIncrement": 2147483647},
                     {"Category": 2, "StartingPrice": 2147483647, "PriceIncrement": 0}])");
    // One purchase each, so the increment is applied once. Without it none of the three sums would
    // leave the range.
    for (ItemCategory category : {ItemCategory::Fruits, ItemCategory::Veges, ItemCategory::Food}) {
        Save().IncreaseCostStepFor(category);
    }
    engine::LogCapture log;

    EXPECT_EQ(library_->GetCostFor(ItemCategory::Fruits), 0);
    EXPECT_EQ(library_->GetCostFor(ItemCategory::Veges), 0);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "out of range"), 2u);
    EXPECT_EQ(library_->GetCostFor(ItemCategory::Food), 2147483647);
}

// The overload that takes an item looks up its category, writes it to the second argument and
// returns that category's price.
TEST_F(ItemsLibraryPricesTest, CostOfAnItemGivesItsCategory) {
    SetPriceRows(R"([{"Category": 0, "StartingPrice": 40, "PriceIncrement": 5},
                     {"Category": -1, "StartingPrice": 7, "PriceIncrement": 0}])");
    Item& apple = MakeItem("Apple", 1);
    Item& stranger = MakeItem("Stranger", 9);
    AddEntry(ItemCategory::Fruits, {}, {}, {apple});
    library_->BuildRuntimeCache();

    // Starts as a value that neither item has, so the checks prove the argument was overwritten.
    ItemCategory category = ItemCategory::Toys;
    EXPECT_EQ(library_->GetCostFor(apple, category), 40);
    EXPECT_EQ(category, ItemCategory::Fruits);
    // A row that prices None prices an unknown item too.
    EXPECT_EQ(library_->GetCostFor(stranger, category), 7);
    EXPECT_EQ(category, ItemCategory::None);
}

// The category is still written as None when there is no price for it, so a caller does not keep a
// stale value.
TEST_F(ItemsLibraryPricesTest, CostOfAnUnknownItemIsZeroWithoutARowForNone) {
    SetPriceRows(R"([{"Category": 0, "StartingPrice": 40, "PriceIncrement": 5}])");
    Item& stranger = MakeItem("Stranger", 9);
    library_->BuildRuntimeCache();

    ItemCategory category = ItemCategory::Toys;
    EXPECT_EQ(library_->GetCostFor(stranger, category), 0);
    EXPECT_EQ(category, ItemCategory::None);
}

// A price of 0 marks an item obtained through an advert, and a positive price one obtained with
// money. A default record has no item, so its pointer must be tested before use.
TEST_F(ItemsLibraryPricesTest, ForSaleRecordSaysHowItIsObtained) {
    Item& apple = MakeItem("Apple", 1);
    const ItemsLibrary::ItemForSale advert(&apple, 0);
    const ItemsLibrary::ItemForSale money(&apple, 30);
    EXPECT_FALSE(advert.IsObtainableWithMoney());
    EXPECT_TRUE(money.IsObtainableWithMoney());
    EXPECT_EQ(money.Item(), &apple);
    EXPECT_EQ(money.Price(), 30);
    EXPECT_EQ(ItemsLibrary::ItemForSale().Item(), nullptr);
}

// Offers: money items A..D (ids 1..4), advert items X, Y (ids 11, 12), category Fruits.
class ItemsLibraryOffersTest : public catalogue_test::CatalogueFixture {
protected:
    // Also called by hand from the table test, and each call replaces the pointers in the map with
    // newly made items.
    void SetUp() override {
        CatalogueFixture::SetUp();
        for (const auto& [name, id] : std::vector<std::pair<std::string, int>>{
                 {"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"X", 11}, {"Y", 12}, {"F", 20}}) {
            items_[name] = &MakeItem(name, id);
        }
    }

    // Looks names up with at(), so a misspelt name in a test throws instead of adding a null item
    // to the map.
    std::vector<TemplateLink<Item>> Links(const std::vector<std::string>& names) {
        std::vector<TemplateLink<Item>> links;
        for (const std::string& name : names) {
            links.emplace_back(*items_.at(name));
        }
        return links;
    }

    // "C:50" for a money offer, "X:0" for an advert offer.
    static std::vector<std::string> Describe(const std::vector<ItemsLibrary::ItemForSale>& offers) {
        std::vector<std::string> result;
        for (const ItemsLibrary::ItemForSale& offer : offers) {
            result.push_back(offer.Item()->gameObject().name() + ":" +
                             std::to_string(offer.Price()));
        }
        return result;
    }

    // Turns the saved Guid back into an item name. "-" means nothing is saved for Fruits and "?"
    // means an id that matches none of the fixture's items. It uses find so that looking does not
    // create an entry.
    std::string Last(const std::map<ItemCategory, engine::Guid>& saved) const {
        const auto found = saved.find(ItemCategory::Fruits);
        if (found == saved.end()) {
            return "-";
        }
        for (const auto& [name, item] : items_) {
            if (item->Id() == found->second) {
                return name;
            }
        }
        return "?";
    }

    // Item by name. The pointers are valid until the next SetUp, so anything built from them must
    // be built after it.
    std::map<std::string, Item*> items_;
};

// Each row gives the lists, the saved positions and the count, then expects the offers and the
// positions saved afterwards. A turn takes a money item, then an advert item, and stops as soon as
// the count is reached.
TEST_F(ItemsLibraryOffersTest, OffersAlternateAndContinueTheSavedRotation) {
    struct Case {
        const char* name;
        std::vector<std::string> forMoney;
        std::vector<std::string> forAds;
        // Items the player already has. They are left out of both lists, even when one is the
        // saved position.
        std::vector<std::string> owned;
        // Name of the item saved as last offered for money before the query; empty means nothing
        // is saved.
        std::string lastMoney;
        std::string lastAds;
        bool priced;
        int count;
        std::vector<std::string> offers;
        // Expected position afterwards, in the form Last returns.
        std::string savedMoney;
        std::string savedAds;
        std::size_t warnings;
    };
    // A money item without a price is still taken: it warns, moves the saved position and gives no
    // offer. With two adverts the turns go A (warning), X, B (warning), Y, which is 2 offers and 2
    // warnings. Without adverts the first turn yields nothing and the search ends, leaving A saved
    // and 1 warning.
    const Case cases[] = {
        {"rotation continues after the saved money offer",
         {"A", "B", "C", "D"},
         {"X"},
         {},
         "B",
         "",
         true,
         2,
         {"C:50", "X:0"},
         "C",
         "X",
         0},
        {"only money items: a cycle with one offer goes on",
         {"A", "B", "C"},
         {},
         {},
         "",
         "",
         true,
         2,
         {"A:50", "B:50"},
         "B",
         "-",
         0},
        {"nothing left: an empty list", {"A"}, {"X"}, {"A", "X"}, "", "", true, 2, {}, "-", "-", 0},
        {"owned items are skipped",
         {"A", "B", "C"},
         {"X", "Y"},
         {"A", "X"},
         "",
         "",
         true,
         3,
         {"B:50", "Y:0", "C:50"},
         "C",
         "Y",
         0},
        {"saved offer gone from the list starts at the head",
         {"A", "B"},
         {"X", "Y"},
         {"B"},
         "B",
         "Y",
         true,
         2,
         {"A:50", "X:0"},
         "A",
         "X",
         0},
        {"last item saved wraps to the head",
         {"A", "B"},
         {"X", "Y"},
         {},
         "B",
         "Y",
         true,
         4,
         {"A:50", "X:0", "B:50", "Y:0"},
         "B",
         "Y",
         0},
        {"no price row: money skipped, adverts still come",
         {"A", "B", "C"},
         {"X", "Y"},
         {},
         "",
         "",
         false,
         2,
         {"X:0", "Y:0"},
         "B",
         "Y",
         2},
        {"no price row and no adverts: nothing, one money item taken",
         {"A", "B"},
         {},
         {},
         "",
         "",
         false,
         2,
         {},
         "A",
         "-",
         1},
        {"count zero takes nothing", {"A"}, {"X"}, {}, "", "", true, 0, {}, "-", "-", 0},
        {"count one stops before the advert step",
         {"A"},
         {"X"},
         {},
         "",
         "",
         true,
         1,
         {"A:50"},
         "A",
         "-",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the fixture so that no save, cache or ownership passes from row to row. Tearing
        // down first keeps the calls paired with the test framework's own SetUp and TearDown.
        TearDown();
        SetUp();
        SetPriceRows(c.priced ? R"([{"Category": 0, "StartingPrice": 50, "PriceIncrement": 25}])"
                              : "[]");
        // F goes into the first list, which is not a source of offers, so it must not show up in
        // any result.
        AddEntry(ItemCategory::Fruits, Links({"F"}), Links(c.forAds), Links(c.forMoney));
        library_->BuildRuntimeCache();
        // Ownership is set after the cache is built, so the library has to look at it when asked
        // for offers.
        for (const std::string& name : c.owned) {
            items_.at(name)->SetAvailable(true, true);
        }
        if (!c.lastMoney.empty()) {
            // Writes straight into the save's map, standing in for an earlier visit to the shop.
            Save().LastItemOfferedForMoney()[ItemCategory::Fruits] = items_.at(c.lastMoney)->Id();
        }
        if (!c.lastAds.empty()) {
            Save().LastItemOfferedForAds()[ItemCategory::Fruits] = items_.at(c.lastAds)->Id();
        }
        // Created after the set-up, so only warnings from the query below are counted.
        engine::LogCapture log;

        const std::optional<std::vector<ItemsLibrary::ItemForSale>> offers =
            library_->GetItemsForSale(ItemCategory::Fruits, c.count);

        // An empty list is still a value when the category has an entry; a missing value is kept
        // for categories that have none.
        ASSERT_TRUE(offers.has_value());
        EXPECT_EQ(Describe(*offers), c.offers);
        EXPECT_EQ(Last(Save().LastItemOfferedForMoney()), c.savedMoney);
        EXPECT_EQ(Last(Save().LastItemOfferedForAds()), c.savedAds);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "Failed to get price"),
                  c.warnings);
    }
}

// The warning carries the shown name, the object name and the category, so that a missing price
// row can be traced to an item.
TEST_F(ItemsLibraryOffersTest, UnpricedMoneyItemWarnsWithItsNames) {
    SetPriceRows("[]");
    AddEntry(ItemCategory::Fruits, {}, {}, Links({"A"}));
    library_->BuildRuntimeCache();
    engine::LogCapture log;

    library_->GetItemsForSale(ItemCategory::Fruits, 2);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Failed to get price for item 'A shown' (A) in category Fruits"));
}

// B is listed for money but also belongs to the group on A, so it is skipped. Three offers are
// asked for and two come back, since items are not repeated to fill the count.
TEST_F(ItemsLibraryOffersTest, NestedGroupMembersAreNeverOffered) {
    SetPriceRows(R"([{"Category": 0, "StartingPrice": 50, "PriceIncrement": 25}])");
    ItemsGroup& group = items_.at("A")->gameObject().AddComponent<ItemsGroup>();
    // The group is filled before BuildRuntimeCache, so its members are known when the cache is
    // built.
    group.SetItems(Links({"B"}));
    AddEntry(ItemCategory::Fruits, {}, {}, Links({"A", "B", "C"}));
    library_->BuildRuntimeCache();

    const auto offers = library_->GetItemsForSale(ItemCategory::Fruits, 3);

    ASSERT_TRUE(offers.has_value());
    EXPECT_EQ(Describe(*offers), (std::vector<std::string>{"A:50", "C:50"}));
}

// No list at all is returned for None or for a category without an entry, and the saved positions
// stay untouched.
TEST_F(ItemsLibraryOffersTest, NoneOrACategoryWithoutEntryGivesNoList) {
    AddEntry(ItemCategory::Fruits, {}, {}, Links({"A"}));
    library_->BuildRuntimeCache();

    EXPECT_FALSE(library_->GetItemsForSale(ItemCategory::None, 2).has_value());
    EXPECT_FALSE(library_->GetItemsForSale(ItemCategory::Toys, 2).has_value());
    EXPECT_TRUE(Save().LastItemOfferedForMoney().empty());
}

// Plays two visits with a purchase between them. The second visit continues after A with B, and
// the one purchase raises the price to 50 + 25 = 75.
TEST_F(ItemsLibraryOffersTest, PriceRisesWithEveryMoneyPurchaseBetweenShops) {
    SetPriceRows(R"([{"Category": 0, "StartingPrice": 50, "PriceIncrement": 25}])");
    AddEntry(ItemCategory::Fruits, {}, {}, Links({"A", "B", "C"}));
    library_->BuildRuntimeCache();

    const auto first = library_->GetItemsForSale(ItemCategory::Fruits, 1);
    ASSERT_TRUE(first.has_value());
    // A purchase is two separate steps here: the item becomes owned, and the category's cost step
    // goes up. Marking the item alone would leave the price at 50.
    first->front().Item()->SetAvailable(true, true);
    Save().IncreaseCostStepFor(ItemCategory::Fruits);
    const auto second = library_->GetItemsForSale(ItemCategory::Fruits, 1);

    // Described after the purchase and still 50, because an offer keeps the price it was made
    // with.
    EXPECT_EQ(Describe(*first), (std::vector<std::string>{"A:50"}));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(Describe(*second), (std::vector<std::string>{"B:75"}));
}

}  // namespace
