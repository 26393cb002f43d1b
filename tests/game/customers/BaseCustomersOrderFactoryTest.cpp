/*
 * Checks how order parts are filled for the different order categories. A test makes items, tunes
 * the fixture's context, builds a factory over rows that tie an order category to a target setting
 * and item categories, then asks it for a part and looks at the targets, additional items and
 * additional data. The factory reads tuning and progress anew at each draw, so one factory can
 * serve several cases while the test goes on changing the context. Where the random choice
 * matters, draws are scripted in their exact order; elsewhere a test repeats rounds and checks
 * ranges, or leaves so few candidates that one result is possible.
 */
#include "game/customers/BaseCustomersOrderFactory.h"

#include "game/customers/RandomCustomersOrderFactory.h"
#include "game/shared/orders/CustomersOrderBrewData.h"
#include "game/shared/orders/CustomersOrderLiquidData.h"
#include "game/shared/orders/CustomersOrderWeightData.h"
#include "tests/game/customers/OrderFactoryTestKit.h"
#include "tests/libs/RandomScript.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using orders_test::CountByName;
using orders_test::OrderFactoryFixture;

// Rows must name item categories that the test has filled with items, because a row with no usable
// item makes the factory log an error and draw from another row.
class BaseCustomersOrderFactoryTest : public OrderFactoryFixture {
protected:
    // The sort mode is the same for all rows built here, so differences between results come from
    // the category, the setting and the items.
    RandomOrdersCategory Row(OrdersCategory category, TargetSetting setting,
                             std::vector<ItemCategory> items) {
        return RandomOrdersCategory(category, setting, SortMode::AllInOneBox, std::move(items));
    }

    // A factory over the given rows; the fixture keeps changing the context it owns.
    std::unique_ptr<RandomCustomersOrderFactory> Factory(RandomOrdersCategoryList rows) {
        return std::make_unique<RandomCustomersOrderFactory>(std::move(rows), TakeContext());
    }

    // Returns a reference into the part, so the part has to outlive its use; a temporary part is
    // fine within one full expression. A part without targets fails the test but still yields an
    // empty list, which lets the caller carry on without dereferencing an empty optional.
    static const CustomersOrder::ItemList& Targets(const CustomersOrder& part) {
        EXPECT_TRUE(part.TargetItems().has_value());
        // Static, so that the reference returned for a part without targets stays valid after the
        // call.
        static const CustomersOrder::ItemList none;
        return part.TargetItems() ? *part.TargetItems() : none;
    }
};

}  // namespace

TEST_F(BaseCustomersOrderFactoryTest, DrinksDrawTargetsThenIceThenTheIcedDrink) {
    Item& cola = MakeItem("cola", ItemCategory::Liquids);
    Item& lemon = MakeItem("lemon", ItemCategory::Liquids);
    context->iceCube = &MakeVariant("ice", ItemCategory::Liquids);
    // One type, taken twice: both ranges hold a single value, so the script only has to decide
    // which drink is drawn. That gives two targets of the same drink.
    context->tuning._drinksTypes = {1, 1};
    context->tuning._drinksMultiplication = {2, 2};
    const RandomOrdersCategory row =
        Row(OrdersCategory::Drinks, TargetSetting::Drinks, {ItemCategory::Liquids});
    auto factory = Factory({row});
    struct Case {
        const char* name;
        float iceDraw;
        bool iced;
    };
    // The two draws lie on either side of the iced-drink odds, which this test leaves as they are:
    // 0.2 adds ice and 0.7 does not.
    const Case cases[] = {{"iced", 0.2f, true}, {"plain", 0.7f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script is not handed to the factory, so it has to exist before the part is drawn; a
        // new one for each case keeps leftover draws from leaking into the next.
        Tovik::test::RandomScript script;
        // The order of draws is part of what is tested. Index(1, 2) picks the second of two
        // drinks, lemon, while the Index(0, 1) draws around it have one option each. The ice draw
        // comes last, once the targets are known.
        script.Index(0, 1).Index(1, 2).Index(0, 1).Value(c.iceDraw);
        if (c.iced) {
            // Only an iced order spends this draw: it picks position 1 of the two lemons, the
            // value expected from TargetItemIdx below.
            script.Index(1, 2);
        }
        const CustomersOrder part = factory->CreateCustomersOrder(row, true);
        // Nothing may be left over, which shows that the factory made each scripted draw, the one
        // for the iced drink included.
        EXPECT_EQ(script.drawsLeft(), 0u);
        EXPECT_EQ(Targets(part), (CustomersOrder::ItemList{&lemon, &lemon}));
        if (c.iced) {
            EXPECT_EQ(part.AdditionalItems(),
                      std::optional<CustomersOrder::ItemList>({context->iceCube}));
            ASSERT_NE(part.AdditionalDataAs<CustomersOrderLiquidData>(), nullptr);
            EXPECT_EQ(part.AdditionalDataAs<CustomersOrderLiquidData>()->TargetItemIdx(), 1);
        } else {
            EXPECT_FALSE(part.AdditionalItems().has_value());
            EXPECT_EQ(part.AdditionalData(), nullptr);
        }
    }
    (void)cola;
}

// The authored first item is used here because scales have not been played yet. It brings ten
// whole and ten half apples, 20 targets in all.
TEST_F(BaseCustomersOrderFactoryTest, ScalesShuffleWholeAndHalfPairsThenCutTheWeight) {
    Item& apple = MakeItem("apple", ItemCategory::Fruits);
    Item& half = MakeVariant("apple half", ItemCategory::Fruits);
    GiveHalf(apple, half);
    // Being authored, the item costs no random draw, so the script below starts directly with the
    // shuffle.
    context->tuning._firstScalesItem = apple.Id();
    const RandomOrdersCategory row =
        Row(OrdersCategory::Scales, TargetSetting::Scales, {ItemCategory::Fruits});
    auto factory = Factory({row});

    Tovik::test::RandomScript script;
    // Shuffling 20 entries takes 19 swaps, since the last entry has nothing left to trade with.
    // Another number of targets would shift the weight draw that follows.
    for (int i = 0; i < 19; ++i) {
        script.Raw(0);  // the shuffle of 20 targets
    }
    // 5 + 3 x 0.623 = 6.869: cut, not rounded.
    script.Value(0.623f);
    const CustomersOrder part = factory->CreateCustomersOrder(row, true);
    EXPECT_EQ(script.drawsLeft(), 0u);
    // Compared by name and count, because only the mix of wholes and halves matters here and not
    // the shuffled order.
    EXPECT_EQ(CountByName(Targets(part)),
              (std::map<std::string, int>{{"apple", 10}, {"apple half", 10}}));
    ASSERT_NE(part.AdditionalDataAs<CustomersOrderWeightData>(), nullptr);
    // The weight keeps one decimal: 6.869 becomes 6.8, where rounding would have given 6.9.
    EXPECT_FLOAT_EQ(part.AdditionalDataAs<CustomersOrderWeightData>()->TargetWeight(), 6.8f);
}

// Without a usable first item, or once scales have been played, the factory looks for an item that
// has a half. Plum is the only one, as grape has none, so the result is certain without scripting
// the draws.
TEST_F(BaseCustomersOrderFactoryTest, ScalesFallBackToAnOwnedHalvableItem) {
    Item& plum = MakeItem("plum", ItemCategory::Fruits);
    MakeItem("grape", ItemCategory::Fruits);
    GiveHalf(plum, MakeVariant("plum half", ItemCategory::Fruits));
    const RandomOrdersCategory row =
        Row(OrdersCategory::Scales, TargetSetting::Scales, {ItemCategory::Fruits});
    struct Case {
        const char* name;
        engine::Guid first;
        bool played;
    };
    engine::Guid unknown;
    // One byte is set so that the id differs from Guid::Empty while still matching none of the
    // items made here. That separates an id that finds nothing from no id at all.
    unknown.bytes[3] = 9;
    const Case cases[] = {
        {"no first item", engine::Guid::Empty, false},
        {"unknown first item", unknown, false},
        {"played already", plum.Id(), true},
    };
    auto factory = Factory({row});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context->tuning._firstScalesItem = c.first;
        context->progress.IsScalesPlayed = c.played;
        const CustomersOrder part = factory->CreateCustomersOrder(row, true);
        EXPECT_EQ(CountByName(Targets(part)),
                  (std::map<std::string, int>{{"plum", 10}, {"plum half", 10}}));
        const float weight = part.AdditionalDataAs<CustomersOrderWeightData>()->TargetWeight();
        EXPECT_GE(weight, 5.0f);
        EXPECT_LE(weight, 8.0f);
        // The weight must be a whole number of tenths, such as 6.8, which gives 68. The tolerance
        // is needed because most tenths have no exact binary value.
        EXPECT_NEAR(weight * 10.0f, std::round(weight * 10.0f), 1e-3f);
    }
}

TEST_F(BaseCustomersOrderFactoryTest, ClassicSortingTypesGrowWithCompletedSortingLevels) {
    // Five fruits are one more than the largest type count expected below, so the upper bound of
    // four comes from the factory's rule and not from running out of items.
    for (int i = 0; i < 5; ++i) {
        MakeItem("fruit " + std::to_string(i), ItemCategory::Fruits);
    }
    const RandomOrdersCategory row =
        Row(OrdersCategory::Sorting, TargetSetting::BaseBoxes, {ItemCategory::Fruits});
    auto factory = Factory({row});
    struct Case {
        int completed;
        int minTypes;
        int maxTypes;
    };
    // The first level has exactly one type and the second exactly two; from two completed levels
    // on, the number varies from one to four. The row with 9 shows that it stops growing there.
    const Case cases[] = {{0, 1, 1}, {1, 2, 2}, {2, 1, 4}, {9, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        context->progress.CompletedSortingLevels = c.completed;
        for (int round = 0; round < 10; ++round) {
            const std::map<std::string, int> counts =
                CountByName(Targets(factory->CreateCustomersOrder(row, true)));
            EXPECT_GE(static_cast<int>(counts.size()), c.minTypes);
            EXPECT_LE(static_cast<int>(counts.size()), c.maxTypes);
            for (const auto& [name, count] : counts) {
                // Each chosen type is repeated two to five times, whatever the level, so a part
                // with four types holds between 8 and 20 items.
                EXPECT_GE(count, 2) << name;
                EXPECT_LE(count, 5) << name;
            }
        }
    }
}

TEST_F(BaseCustomersOrderFactoryTest, ClassicSortingPrefersRecentPurchases) {
    for (int i = 0; i < 4; ++i) {
        MakeItem("fruit " + std::to_string(i), ItemCategory::Fruits);
    }
    Item& bought = MakeItem("bought", ItemCategory::Fruits);
    Purchase(bought);
    const RandomOrdersCategory row =
        Row(OrdersCategory::Sorting, TargetSetting::BaseBoxes, {ItemCategory::Fruits});
    auto factory = Factory({row});
    // A uniform pick among five fruits would hit the purchase ten times running about once in 9.8
    // million tries, so ten rounds are enough to tell preference from luck.
    for (int round = 0; round < 10; ++round) {
        const auto counts = CountByName(Targets(factory->CreateCustomersOrder(row, true)));
        ASSERT_EQ(counts.size(), 1u);
        EXPECT_EQ(counts.begin()->first, "bought");
    }
}

TEST_F(BaseCustomersOrderFactoryTest, BrewIngredientsAndElixirs) {
    // Twelve herbs and six elixirs exceed the largest type counts expected, 10 and 4, so the
    // limits seen below are the factory's own.
    for (int i = 0; i < 12; ++i) {
        MakeItem("herb " + std::to_string(i), ItemCategory::BrewIngredients);
    }
    for (int i = 0; i < 6; ++i) {
        MakeItem("elixir " + std::to_string(i), ItemCategory::BrewElixirs, false);
    }
    const RandomOrdersCategory row =
        Row(OrdersCategory::Brew, TargetSetting::Brew, {ItemCategory::BrewIngredients});
    auto factory = Factory({row});
    struct Case {
        const char* name;
        bool liquids;
        bool played;
        int maxIngredients;
        int minElixirs;
        int maxElixirs;
        int maxCount;
    };
    // With liquids there are exactly six ingredient types plus two to four elixirs, 8 to 10 types
    // together. Without liquids the elixirs drop out and the ingredients alone make up 8 to 10.
    const Case cases[] = {
        {"first brew: one of each", true, false, 6, 2, 4, 1},
        {"later brew", true, true, 6, 2, 4, 4},
        {"no liquids: ingredients take the elixirs' place", false, true, 10, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context->tuning._isLiquidsEnabled = c.liquids;
        context->progress.IsBrewPlayed = c.played;
        for (int round = 0; round < 10; ++round) {
            const CustomersOrder part = factory->CreateCustomersOrder(row, true);
            int ingredients = 0;
            int elixirs = 0;
            for (const auto& [name, count] : CountByName(Targets(part))) {
                if (name.starts_with("elixir")) {
                    ++elixirs;
                    // Elixirs are never repeated, even in later brews where an ingredient comes
                    // two to four times.
                    EXPECT_EQ(count, 1) << name;
                } else {
                    ++ingredients;
                    EXPECT_LE(count, c.maxCount) << name;
                    // The lower bound depends on progress: a first brew has one of each
                    // ingredient, a later one at least two.
                    EXPECT_GE(count, c.played ? 2 : 1) << name;
                }
            }
            EXPECT_LE(ingredients, c.maxIngredients);
            EXPECT_GE(ingredients, c.liquids ? 6 : 8);
            EXPECT_GE(elixirs, c.minElixirs);
            EXPECT_LE(elixirs, c.maxElixirs);
            // The random factory's brew part carries its elixir too.
            ASSERT_NE(part.AdditionalDataAs<CustomersOrderBrewData>(), nullptr);
            // The elixir type is attached in all three cases, also when liquids are off and no
            // elixir is among the targets.
            EXPECT_EQ(part.AdditionalDataAs<CustomersOrderBrewData>()->ElixirType(),
                      ElixirType::Beauty);
        }
    }
}

TEST_F(BaseCustomersOrderFactoryTest, JuiceBlendsHalvesAndKeepsTheTotalLimit) {
    Item& melon = MakeItem("melon", ItemCategory::Fruits);
    GiveHalf(melon, MakeVariant("melon half", ItemCategory::Fruits));
    // The half was made inline and has no variable of its own, so it is reached through melon's
    // half module. The colour goes on the half alone, which is why the melon half and not the
    // whole melon shows up in the targets.
    GiveColor(*melon.TryGetModule<HalfItemDataModule>()->Data().get());
    Item& berry = MakeItem("berry", ItemCategory::Fruits);
    GiveColor(berry);
    MakeItem("stone", ItemCategory::Fruits);  // neither colour nor a coloured half
    context->tuning._juiceRandomItems = {6, 6};
    // Four of each type against a limit of 6: the first type takes 4 and leaves 2 for the second.
    context->tuning._juiceItemsInType = {4, 4};
    context->tuning._juiceMaxItemsTotal = 6;
    const RandomOrdersCategory row =
        Row(OrdersCategory::Juice, TargetSetting::Blender, {ItemCategory::Fruits});
    auto factory = Factory({row});
    for (int round = 0; round < 10; ++round) {
        const auto counts = CountByName(Targets(factory->CreateCustomersOrder(row, true)));
        // The second type is cut to what the limit leaves.
        ASSERT_EQ(counts.size(), 2u);
        // Either fruit may be drawn first, so the split can be 4 and 2 or 2 and 4; only the sum is
        // fixed.
        EXPECT_EQ(counts.at("melon half") + counts.at("berry"), 6);
        EXPECT_FALSE(counts.contains("stone"));
    }
}

// The part asked for is juice, but what comes back carries the category and setting of the row
// that could supply items, so callers must not assume they get the category they requested.
TEST_F(BaseCustomersOrderFactoryTest, APartWithoutTargetsIsDrawnAgainFromTheFirstRowWithItems) {
    MakeItem("candy", ItemCategory::Candies);
    // A limit of 0 leaves juice without targets, and no fruit exists here either. This forces the
    // second draw.
    context->tuning._juiceMaxItemsTotal = 0;
    const RandomOrdersCategory juice =
        Row(OrdersCategory::Juice, TargetSetting::Blender, {ItemCategory::Fruits});
    // No vegetables exist, so the search has to pass over this row although it stands before the
    // candy row.
    const RandomOrdersCategory empty =
        Row(OrdersCategory::Sweets, TargetSetting::CandyShovel, {ItemCategory::Veges});
    const RandomOrdersCategory candy =
        Row(OrdersCategory::CandyShovel, TargetSetting::CandyShovel, {ItemCategory::Candies});
    auto factory = Factory({juice, empty, candy});
    engine::LogCapture log;
    const CustomersOrder part = factory->CreateCustomersOrder(juice, true);
    EXPECT_EQ(part.OrdersCategory(), OrdersCategory::CandyShovel);
    EXPECT_EQ(part.Setting(), TargetSetting::CandyShovel);
    // With one candy available the shovel's whole total, 30 while the tuning is untouched, goes to
    // it.
    EXPECT_EQ(CountByName(Targets(part)), (std::map<std::string, int>{{"candy", 30}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(BaseCustomersOrderFactoryTest, SortingLayouts) {
    Item& first = MakeItem("first", ItemCategory::Fruits);
    Item& rotten = MakeVariant("rotten", ItemCategory::Fruits);
    GiveSpoiled(first, rotten);
    MakeItem("other fruit", ItemCategory::Fruits);
    for (int i = 0; i < 3; ++i) {
        MakeItem("vege " + std::to_string(i), ItemCategory::Veges);
    }
    const RandomOrdersCategory row =
        Row(OrdersCategory::Sorting, TargetSetting::Sorting, {ItemCategory::Fruits});
    auto factory = Factory({row});
    engine::Guid bad;  // well formed but unknown
    bad.bytes[1] = 0xEE;
    // The second id resolves to nothing and must be skipped, leaving its box to be filled from the
    // owned items.
    context->tuning._firstSortingItems = {first.Id(), bad};
    context->tuning._firstSpoiledSortingItem = first.Id();

    // Forced spoiled, first time: the authored item and its variant.
    context->progress.ForcedSortingType = SortingLevelSetupType::Spoiled;
    EXPECT_EQ(CountByName(Targets(factory->CreateCustomersOrder(row, true))),
              (std::map<std::string, int>{{"first", 1}, {"rotten", 1}}));

    // Forced two boxes, first time: the authored item, then an owned one not yet taken.
    context->progress.ForcedSortingType = SortingLevelSetupType::TwoBoxes;
    EXPECT_EQ(CountByName(Targets(factory->CreateCustomersOrder(row, true))),
              (std::map<std::string, int>{{"first", 1}, {"other fruit", 1}}));

    // A rule of the first levels fixes the layout and the category.
    context->tuning._firstSortingItems.clear();
    context->progress.ForcedSortingType = SortingLevelSetupType::Random;
    context->tuning._firstSortingLevels = {
        {SortingLevelSetupType::ThreeBoxes, ItemCategory::Veges}};
    const auto veges = CountByName(Targets(factory->CreateCustomersOrder(row, true)));
    // The row lists only fruits, yet the rule's category replaces it. Three vegetables for three
    // boxes give one of each, as no item is taken twice.
    EXPECT_EQ(veges, (std::map<std::string, int>{{"vege 0", 1}, {"vege 1", 1}, {"vege 2", 1}}));
}

TEST_F(BaseCustomersOrderFactoryTest, LaterSortingMayRepeatARecentItem) {
    Item& bought = MakeItem("bought", ItemCategory::Fruits);
    MakeItem("owned", ItemCategory::Fruits);
    Purchase(bought);
    // Once base sorting has been played, an item already taken stays among the candidates, unlike
    // the first-time two-box layout above that looks for one not yet taken.
    context->progress.IsBaseSortingPlayed = true;
    context->progress.ForcedSortingType = SortingLevelSetupType::ThreeBoxes;
    const RandomOrdersCategory row =
        Row(OrdersCategory::Sorting, TargetSetting::Sorting, {ItemCategory::Fruits});
    auto factory = Factory({row});
    // The recent item first, then both owned items for the two boxes left.
    EXPECT_EQ(CountByName(Targets(factory->CreateCustomersOrder(row, true))),
              (std::map<std::string, int>{{"bought", 2}, {"owned", 1}}));
}

// The tuned type is read at each draw, so the same factory gives packs first and cans afterwards.
TEST_F(BaseCustomersOrderFactoryTest, RefrigeratorFirstTypeChoosesTheOrderKind) {
    for (int i = 0; i < 4; ++i) {
        MakeItem("can " + std::to_string(i), ItemCategory::Refrigerator);
    }
    Item& pack = MakeItem("pack", ItemCategory::Refrigerator);
    // These two components set the pack apart from the plain cans; the category is the same for
    // all five items.
    pack.gameObject().AddComponent<SizeDataModule>();
    pack.gameObject().AddComponent<ItemsGroup>();
    const RandomOrdersCategory row = Row(OrdersCategory::Refrigerator, TargetSetting::Refrigerator,
                                         {ItemCategory::Refrigerator});
    auto factory = Factory({row});
    context->tuning._firstRefrigeratorType = RefrigeratorGameType::Packs;
    EXPECT_EQ(CountByName(Targets(factory->CreateCustomersOrder(row, true))),
              (std::map<std::string, int>{{"pack", 1}}));
    context->tuning._firstRefrigeratorType = RefrigeratorGameType::Cans;
    const auto cans = CountByName(Targets(factory->CreateCustomersOrder(row, true)));
    // Four cans are available and three types are expected, so one can is left out and its name is
    // not fixed.
    EXPECT_EQ(cans.size(), 3u);
    EXPECT_FALSE(cans.contains("pack"));
}

TEST_F(BaseCustomersOrderFactoryTest, IceCreamTakesRecentFlavoursAndToppings) {
    Item& vanilla = MakeItem("vanilla", ItemCategory::IceCream);
    MakeItem("mint", ItemCategory::IceCream);
    Item& mango = MakeItem("mango", ItemCategory::IceCream);
    // Buying mango twice must not give it a larger share: it ends up with 2 like vanilla, which
    // was bought once. Mint was never bought and stays out.
    Purchase(mango);
    Purchase(mango);
    Purchase(vanilla);
    MakeItem("sprinkles", ItemCategory::IceCreamToppings, false);
    MakeItem("nuts", ItemCategory::IceCreamToppings, false);
    Item& firstSyrup = MakeItem("caramel", ItemCategory::IceCreamSyrups, false);
    MakeItem("berry syrup", ItemCategory::IceCreamSyrups, false, true);
    context->tuning._firstIceCreamSyrup = firstSyrup.Id();
    const RandomOrdersCategory row =
        Row(OrdersCategory::IceCream, TargetSetting::IceCream, {ItemCategory::IceCream});
    auto factory = Factory({row});

    const CustomersOrder withLiquids = factory->CreateCustomersOrder(row, true);
    EXPECT_EQ(CountByName(Targets(withLiquids)),
              (std::map<std::string, int>{{"mango", 2}, {"vanilla", 2}}));
    ASSERT_TRUE(withLiquids.AdditionalItems().has_value());
    ASSERT_EQ(withLiquids.AdditionalItems()->size(), 2u);
    // The syrup takes the second place, and the authored first syrup wins over the other one. The
    // entry before it is left open here.
    EXPECT_EQ((*withLiquids.AdditionalItems())[1], engine::Ref<Item>(firstSyrup));

    // Switching liquids off removes the syrup, and a second topping fills its place, so the list
    // still has two entries.
    context->tuning._isLiquidsEnabled = false;
    const CustomersOrder noLiquids = factory->CreateCustomersOrder(row, true);
    EXPECT_EQ(CountByName(*noLiquids.AdditionalItems()),
              (std::map<std::string, int>{{"nuts", 1}, {"sprinkles", 1}}));
}

TEST_F(BaseCustomersOrderFactoryTest, TrashRoomAndCandyShovelTakeOneItem) {
    Item& fish = MakeItem("fish", ItemCategory::Food);
    // Only fish has a spoiled variant, so the trash room cannot choose bread; it needs the item
    // and its spoiled form as a pair.
    GiveSpoiled(fish, MakeVariant("old fish", ItemCategory::Food));
    MakeItem("bread", ItemCategory::Food);
    const RandomOrdersCategory trash =
        Row(OrdersCategory::TrashRoom, TargetSetting::TrashRoom, {ItemCategory::Food});
    const RandomOrdersCategory candy =
        Row(OrdersCategory::CandyShovel, TargetSetting::CandyShovel, {ItemCategory::Food});
    auto factory = Factory({trash, candy});
    EXPECT_EQ(CountByName(Targets(factory->CreateCustomersOrder(trash, true))),
              (std::map<std::string, int>{{"fish", 1}, {"old fish", 1}}));
    context->tuning._candyShovelTotal = 7;
    const auto candies = CountByName(Targets(factory->CreateCustomersOrder(candy, true)));
    // Fish or bread may be drawn, so only the single type and its count of 7 are checked.
    ASSERT_EQ(candies.size(), 1u);
    EXPECT_EQ(candies.begin()->second, 7);
}

TEST_F(BaseCustomersOrderFactoryTest, FakeAndAlteredParts) {
    Item& cola = MakeItem("cola", ItemCategory::Liquids);
    context->iceCube = &MakeVariant("ice", ItemCategory::Liquids);
    context->tuning._icedDrinkOdds = 2.0f;  // always iced
    const RandomOrdersCategory row =
        Row(OrdersCategory::Drinks, TargetSetting::Drinks, {ItemCategory::Liquids});
    auto factory = Factory({row});

    ComplexOrder fake = factory->CreateFakeOrder(OrdersCategory::Drinks);
    ASSERT_EQ(fake.Orders().size(), 1u);
    // A reference into the order, so the later changes to the part happen in place.
    CustomersOrder& part = fake.Orders()[0];
    EXPECT_FALSE(part.TargetItems().has_value());
    // Without targets there is no drink to ice.
    EXPECT_TRUE(part.AdditionalItems().has_value());
    // The liquid data points at one of the targets by index, so it stays absent as long as there
    // are none, even though ice was added.
    EXPECT_EQ(part.AdditionalData(), nullptr);

    // An empty list differs both from no list and from the ice cube, so the last check can tell
    // whether altering the part touched the extras.
    part.ReplaceAdditionalItems(CustomersOrder::ItemList{});
    factory->AlterItemsInOrder(part, 3);
    ASSERT_TRUE(part.TargetItems().has_value());
    // This counts map keys, so it asks only whether cola is present and not how many were drawn.
    EXPECT_EQ(CountByName(*part.TargetItems()).count("cola"), 1u);
    EXPECT_NE(part.AdditionalDataAs<CustomersOrderLiquidData>(), nullptr);
    // The extras stay as they were.
    EXPECT_EQ(part.AdditionalItems(),
              std::optional<CustomersOrder::ItemList>(CustomersOrder::ItemList{}));
    (void)cola;
}

TEST_F(BaseCustomersOrderFactoryTest, MissingRowsAreLoggedAndTheFirstRowIsUsed) {
    MakeItem("candy", ItemCategory::Candies);
    const RandomOrdersCategory candy =
        Row(OrdersCategory::CandyShovel, TargetSetting::CandyShovel, {ItemCategory::Candies});
    auto factory = Factory({candy});
    engine::LogCapture log;
    const ComplexOrder fake = factory->CreateFakeOrder(OrdersCategory::Scales);
    ASSERT_EQ(fake.Orders().size(), 1u);
    EXPECT_EQ(fake.Orders()[0].OrdersCategory(), OrdersCategory::CandyShovel);

    // A part whose category has no row in the factory. Altering it logs the missing category and
    // fills it from the first row, here the 30 candies.
    CustomersOrder orphan(TargetSetting::Scales, OrdersCategory::Scales, std::nullopt,
                          SortMode::AllInOneBox, std::nullopt);
    factory->AlterItemsInOrder(orphan, 0);
    ASSERT_TRUE(orphan.TargetItems().has_value());
    EXPECT_EQ(orphan.TargetItems()->size(), 30u);
    // One error from the fake order and one from the altered part, each naming the missing
    // category.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "Scales"), 2u);
}

TEST_F(BaseCustomersOrderFactoryTest, BurgerRequiredOptionsComeFirstWithinTheTypeLimit) {
    for (int i = 0; i < 10; ++i) {
        MakeItem("topping " + std::to_string(i), ItemCategory::BurgerParts);
    }
    MakeItem("ketchup", ItemCategory::BurgerSauces, false);
    context->burgerOptions.SetAmounts(1, 2);
    const RandomOrdersCategory row =
        Row(OrdersCategory::Burger, TargetSetting::Burger, {ItemCategory::BurgerParts});
    auto factory = Factory({row});
    struct Case {
        const char* name;
        int required;
        int maxTotal;
        int minTypes;
        int maxTypes;
        int minItems;
        int maxItems;
    };
    // The bounds 6 and 12 are six types at one and at two apiece. Seven required options exceed
    // the six types, yet all stay and leave no room for toppings. With a limit of 3, two required
    // items leave one place for a topping. A limit of 0 means no limit, as the first two cases
    // expect more than that.
    const Case cases[] = {
        {"two required among six types", 2, 0, 6, 6, 6, 12},
        {"seven required and nothing else", 7, 0, 7, 7, 7, 7},
        {"a total limit cuts the types", 2, 3, 2, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ItemOptions> required;
        for (int i = 0; i < c.required; ++i) {
            // The variants get the same names in each case, so the look-up by name below works for
            // all of them. Both amounts are 1, which explains exactly seven items in the second
            // case.
            ItemOptions option = ItemOptions::Create(
                MakeVariant("required " + std::to_string(i), ItemCategory::BurgerParts), 1, 1);
            option.SetIsRequired(true);
            required.push_back(std::move(option));
        }
        context->burgerOptions.SetOverrides(required);
        context->tuning._burgerMaxItemsTotal = c.maxTotal;
        for (int round = 0; round < 10; ++round) {
            const CustomersOrder part = factory->CreateCustomersOrder(row, true);
            const auto counts = CountByName(Targets(part));
            EXPECT_GE(static_cast<int>(counts.size()), c.minTypes);
            EXPECT_LE(static_cast<int>(counts.size()), c.maxTypes);
            EXPECT_GE(static_cast<int>(Targets(part).size()), c.minItems);
            EXPECT_LE(static_cast<int>(Targets(part).size()), c.maxItems);
            for (int i = 0; i < std::min(c.required, 2); ++i) {
                EXPECT_EQ(counts.count("required " + std::to_string(i)), 1u);
            }
            // The sauce is kept among the additional items and does not count towards the limit: a
            // part limited to 3 still has three targets besides the ketchup.
            EXPECT_EQ(CountByName(*part.AdditionalItems()),
                      (std::map<std::string, int>{{"ketchup", 1}}));
        }
    }
}
