/*
 * Checks how the random factory chooses the categories of a complex order: how many parts it
 * makes, how forced, unlocked and weighted categories compete, and which fallback it takes while
 * logging an error. The fixture supplies four rows, each with one item in an item category of its
 * own. A test sets the context's fields, builds the factory from the rows and the context, and
 * reads the chosen categories back from the order's parts.
 */
#include "game/customers/RandomCustomersOrderFactory.h"

#include "tests/game/customers/OrderFactoryTestKit.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using orders_test::OrderFactoryFixture;

// Rows whose parts are one candy of a category of their own, so every row yields items.
class RandomCustomersOrderFactoryTest : public OrderFactoryFixture {
protected:
    void SetUp() override {
        // Must come first, because AddRow makes its items through the context created there.
        OrderFactoryFixture::SetUp();
        // One candy for each part keeps the number of random draws per part fixed, which the
        // scripted test below counts on.
        context->tuning._candyShovelTotal = 1;
        // Levels 0 and 1 give a single part whatever the tuning says, so the default lies beyond
        // them and the tuned range applies.
        context->progress.CurrentLevel = 5;
        // The order of the rows matters: Burger is the row used when nothing is unlocked, and the
        // weights are summed in this order.
        AddRow(OrdersCategory::Burger, ItemCategory::Fruits);
        AddRow(OrdersCategory::Juice, ItemCategory::Veges);
        AddRow(OrdersCategory::Sweets, ItemCategory::Candies);
        AddRow(OrdersCategory::Drinks, ItemCategory::Liquids);
    }

    void AddRow(OrdersCategory category, ItemCategory items) {
        rows.emplace_back(category, TargetSetting::CandyShovel, SortMode::AllInOneBox,
                          std::vector<ItemCategory>{items});
        MakeItem("item of " + std::to_string(static_cast<int>(category)), items);
    }

    // Keeps the order of the parts, so a test can tell which category leads.
    static std::vector<OrdersCategory> CategoriesOf(const ComplexOrder& order) {
        std::vector<OrdersCategory> categories;
        for (const CustomersOrder& part : order.Orders()) {
            categories.push_back(part.OrdersCategory());
        }
        return categories;
    }

    RandomOrdersCategoryList rows;
};

}  // namespace

TEST_F(RandomCustomersOrderFactoryTest, PartsCountFollowsTheSavedLevel) {
    struct Case {
        const char* name;
        int currentLevel;
        engine::Vector2Int range;
        int minParts;
        int maxParts;
    };
    const Case cases[] = {
        {"first level", 0, {3, 3}, 1, 1},
        {"second level", 1, {3, 3}, 1, 1},
        {"third level uses the range", 2, {3, 3}, 3, 3},
        {"default range", 7, {2, 3}, 2, 3},
    };
    // All four categories are open, so the supply of categories does not limit the count of up to
    // three parts.
    context->unlocked = {OrdersCategory::Burger, OrdersCategory::Juice, OrdersCategory::Sweets,
                         OrdersCategory::Drinks};
    RandomCustomersOrderFactory factory(rows, TakeContext());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context->progress.CurrentLevel = c.currentLevel;
        context->tuning._mainTargetsInComplex = c.range;
        // The count is drawn at random within the range, so each case is repeated to give both
        // ends a chance to show.
        for (int round = 0; round < 10; ++round) {
            // The argument is far from the saved levels. If the count followed it, the first two
            // cases would yield three parts instead of one.
            const ComplexOrder order = factory.CreateComplexOrder(999);
            const int parts = static_cast<int>(order.Orders().size());
            EXPECT_GE(parts, c.minParts);
            EXPECT_LE(parts, c.maxParts);
            EXPECT_EQ(order.Customer(), CustomerType::AnyCommon);
            EXPECT_FALSE(order.Quote().has_value());
        }
    }
}

TEST_F(RandomCustomersOrderFactoryTest, DrawsOnlyDistinctUnlockedCategories) {
    context->unlocked = {OrdersCategory::Juice, OrdersCategory::Drinks};
    // Three parts are asked for but only two categories are unlocked, so the order shrinks to two
    // instead of repeating one.
    context->tuning._mainTargetsInComplex = {3, 3};
    RandomCustomersOrderFactory factory(rows, TakeContext());
    for (int round = 0; round < 20; ++round) {
        const std::vector<OrdersCategory> categories = CategoriesOf(factory.CreateComplexOrder(0));
        ASSERT_EQ(categories.size(), 2u);
        // Together with the size check this rules out repeats: Juice twice would also have size 2
        // but would make a set of one.
        EXPECT_EQ(std::set<OrdersCategory>(categories.begin(), categories.end()),
                  (std::set<OrdersCategory>{OrdersCategory::Juice, OrdersCategory::Drinks}));
    }
}

TEST_F(RandomCustomersOrderFactoryTest, ForcedCategoryLeadsEvenWhenLocked) {
    context->unlocked = {OrdersCategory::Burger, OrdersCategory::Juice};
    context->forced = OrdersCategory::Drinks;
    // The forced category takes one of the three parts, and the two unlocked ones fill the rest in
    // either order.
    context->tuning._mainTargetsInComplex = {3, 3};
    RandomCustomersOrderFactory factory(rows, TakeContext());
    for (int round = 0; round < 10; ++round) {
        const std::vector<OrdersCategory> categories = CategoriesOf(factory.CreateComplexOrder(0));
        ASSERT_EQ(categories.size(), 3u);
        EXPECT_EQ(categories[0], OrdersCategory::Drinks);
        EXPECT_EQ(std::set<OrdersCategory>(categories.begin() + 1, categories.end()),
                  (std::set<OrdersCategory>{OrdersCategory::Burger, OrdersCategory::Juice}));
    }
    // An unlocked forced category is not drawn a second time.
    context->unlocked.insert(OrdersCategory::Drinks);
    context->forced = OrdersCategory::Juice;
    const std::vector<OrdersCategory> categories = CategoriesOf(factory.CreateComplexOrder(0));
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0], OrdersCategory::Juice);
    EXPECT_EQ(std::ranges::count(categories, OrdersCategory::Juice), 1);
}

// The weights 1, 0 and 3 add up to 4 and the draw is scaled by that sum. A draw of 0.24 gives
// 0.96, below Burger's 1. A draw of 0.26 gives 1.04, which passes Burger; Juice adds nothing to
// the sum, so Sweets is reached at 4.
TEST_F(RandomCustomersOrderFactoryTest, WeightsPickTheCategoryWhoseRunningSumPassesTheDraw) {
    context->unlocked = {OrdersCategory::Burger, OrdersCategory::Juice, OrdersCategory::Sweets};
    context->odds = {{OrdersCategory::Burger, 1.0f},
                     {OrdersCategory::Juice, 0.0f},
                     {OrdersCategory::Sweets, 3.0f}};
    // The first level gives one part, so a single category draw decides the order.
    context->progress.CurrentLevel = 0;
    RandomCustomersOrderFactory factory(rows, TakeContext());
    struct Case {
        const char* name;
        float draw;
        OrdersCategory expected;
    };
    const Case cases[] = {
        {"low draw", 0.0f, OrdersCategory::Burger},
        {"just under the first weight", 0.24f, OrdersCategory::Burger},
        {"past the first weight skips the zero one", 0.26f, OrdersCategory::Sweets},
        {"top", 0.99f, OrdersCategory::Sweets},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The category, then the candy: a draw among no recent items, one among the owned.
        auto script = std::make_shared<engine::ScriptedRandomSource>(
            std::vector<std::uint32_t>{engine::ScriptedRandomSource::DrawForValue(c.draw), 0u,
                                       engine::ScriptedRandomSource::DrawForIndex(0, 1)});
        // The script is in place only around this one call, so the draws counted below are the
        // factory's own.
        engine::Random::SetSource(script);
        const ComplexOrder order = factory.CreateComplexOrder(0);
        engine::Random::SetSource(nullptr);
        ASSERT_EQ(order.Orders().size(), 1u);
        EXPECT_EQ(order.Orders()[0].OrdersCategory(), c.expected);
        // Nothing left over shows that making the order used up all three scripted draws.
        EXPECT_EQ(script->drawsLeft(), 0u);
    }
}

// With a weight sum of zero no draw can decide, so the first category left in row order is taken:
// Juice, then Sweets once Juice is used. Each of the two picks logs its own error.
TEST_F(RandomCustomersOrderFactoryTest, ZeroOddsPickTheFirstRemainingAndLogEachPick) {
    context->unlocked = {OrdersCategory::Juice, OrdersCategory::Sweets, OrdersCategory::Drinks};
    context->odds = {{OrdersCategory::Juice, 0.0f},
                     {OrdersCategory::Sweets, 0.0f},
                     {OrdersCategory::Drinks, 0.0f}};
    context->tuning._mainTargetsInComplex = {2, 2};
    RandomCustomersOrderFactory factory(rows, TakeContext());
    // Started after the factory is built, so only messages from making the order are counted.
    engine::LogCapture log;
    const ComplexOrder order = factory.CreateComplexOrder(0);
    EXPECT_EQ(CategoriesOf(order),
              (std::vector<OrdersCategory>{OrdersCategory::Juice, OrdersCategory::Sweets}));
    EXPECT_EQ(
        log.CountContaining(engine::LogLevel::Error, "Can't select mini game based on weights!"),
        2u);
}

TEST_F(RandomCustomersOrderFactoryTest, NothingUnlockedUsesTheFirstRowAndLogs) {
    // The unlocked set is left empty here, so the order falls back to one Burger part with one
    // error.
    RandomCustomersOrderFactory factory(rows, TakeContext());
    engine::LogCapture log;
    const ComplexOrder order = factory.CreateComplexOrder(0);
    EXPECT_EQ(CategoriesOf(order), (std::vector<OrdersCategory>{OrdersCategory::Burger}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(RandomCustomersOrderFactoryTest, ForcedCategoryWithoutRowIsLoggedAndIgnored) {
    context->unlocked = {OrdersCategory::Sweets};
    // No row was added for Scales, so the factory can build no part from it and the order consists
    // of the unlocked Sweets alone.
    context->forced = OrdersCategory::Scales;
    RandomCustomersOrderFactory factory(rows, TakeContext());
    engine::LogCapture log;
    const ComplexOrder order = factory.CreateComplexOrder(0);
    EXPECT_EQ(CategoriesOf(order), (std::vector<OrdersCategory>{OrdersCategory::Sweets}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scales"));
}
