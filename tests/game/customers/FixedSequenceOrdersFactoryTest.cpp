/*
 * Checks an order factory that hands out categories in a fixed sequence while the player is within
 * it and by random draw afterwards. The fixture fills a shared context with rows, items and an
 * unlock sequence, and each test changes the completed level count or the unlocked set before
 * asking for an order. The factory works on that same context, so a test can also read back what
 * was unlocked.
 */
#include "game/customers/FixedSequenceOrdersFactory.h"

#include "tests/game/customers/OrderFactoryTestKit.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using orders_test::OrderFactoryFixture;
using orders_test::TestOrderContext;

class FixedSequenceOrdersFactoryTest : public OrderFactoryFixture {
protected:
    void SetUp() override {
        OrderFactoryFixture::SetUp();
        context->tuning._candyShovelTotal = 1;
        context->progress.CurrentLevel = 5;
        // With this range the random draw makes two parts when two categories are unlocked, while
        // a window of the sequence gives a single part.
        context->tuning._mainTargetsInComplex = {2, 2};
        for (const auto& [category, items] :
             {std::pair{OrdersCategory::Burger, ItemCategory::Fruits},
              std::pair{OrdersCategory::Juice, ItemCategory::Veges},
              std::pair{OrdersCategory::Sweets, ItemCategory::Candies}}) {
            // The rows share one setting and sort mode and have one item each, so the parts can be
            // told apart by their category.
            rows.emplace_back(category, TargetSetting::CandyShovel, SortMode::AllInOneBox,
                              std::vector<ItemCategory>{items});
            MakeItem("candy", items);
        }
        // The numbers are window lengths in completed levels: Burger covers 0 to 2, Juice covers 3
        // and 4, and from 5 on the sequence is over.
        context->unlockSequence = {{OrdersCategory::Burger, 3}, {OrdersCategory::Juice, 2}};
    }

    RandomOrdersCategoryList rows;
};

}  // namespace

TEST_F(FixedSequenceOrdersFactoryTest, EachWindowGivesItsCategoryAloneAndUnlocksIt) {
    struct Case {
        int completed;
        OrdersCategory expected;
    };
    const Case cases[] = {
        {0, OrdersCategory::Burger},
        {2, OrdersCategory::Burger},
        {3, OrdersCategory::Juice},
        {4, OrdersCategory::Juice},
    };
    FixedSequenceOrdersFactory factory(rows, TakeContext());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        // Changed after the factory was made, so the factory has to read the count at each order
        // and not keep it from construction.
        context->completedCommonLevels = c.completed;
        const ComplexOrder order = factory.CreateComplexOrder(0);
        ASSERT_EQ(order.Orders().size(), 1u);
        EXPECT_EQ(order.Orders()[0].OrdersCategory(), c.expected);
        EXPECT_TRUE(context->unlocked.contains(c.expected));
    }
}

TEST_F(FixedSequenceOrdersFactoryTest, PastTheSequenceTheRandomDrawDecides) {
    // Burger stays locked although it has a row, so the draw can give Sweets and Juice but not
    // Burger.
    context->unlocked = {OrdersCategory::Sweets, OrdersCategory::Juice};
    FixedSequenceOrdersFactory factory(rows, TakeContext());
    for (const int completed : {5, 9}) {
        SCOPED_TRACE(completed);
        context->completedCommonLevels = completed;
        const ComplexOrder order = factory.CreateComplexOrder(0);
        ASSERT_EQ(order.Orders().size(), 2u);
        // The draw may give the two categories in either order, so they are compared as a set.
        const std::set<OrdersCategory> drawn = {order.Orders()[0].OrdersCategory(),
                                                order.Orders()[1].OrdersCategory()};
        EXPECT_EQ(drawn, (std::set<OrdersCategory>{OrdersCategory::Sweets, OrdersCategory::Juice}));
    }
    EXPECT_FALSE(context->unlocked.contains(OrdersCategory::Burger));
}

TEST_F(FixedSequenceOrdersFactoryTest, SequenceCategoryWithoutRowIsLoggedAndDrawnAtRandom) {
    // No row offers Scales, so the factory logs the category and draws from the unlocked ones.
    // Sweets is the one unlocked category, which is why a single part comes out.
    context->unlockSequence = {{OrdersCategory::Scales, 4}};
    context->unlocked = {OrdersCategory::Sweets};
    FixedSequenceOrdersFactory factory(rows, TakeContext());
    engine::LogCapture log;
    const ComplexOrder order = factory.CreateComplexOrder(0);
    ASSERT_EQ(order.Orders().size(), 1u);
    EXPECT_EQ(order.Orders()[0].OrdersCategory(), OrdersCategory::Sweets);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scales"));
}

TEST_F(FixedSequenceOrdersFactoryTest, UnlockPreviousCategoriesUnlocksStartedWindows) {
    struct Case {
        int completed;
        std::set<OrdersCategory> expected;
    };
    // A window counts as soon as it starts: with 2 levels completed Burger alone is unlocked, with
    // 3 Juice joins it, and 10 lies past the end and still gives both.
    const Case cases[] = {
        {0, {OrdersCategory::Burger}},
        {2, {OrdersCategory::Burger}},
        {3, {OrdersCategory::Burger, OrdersCategory::Juice}},
        {10, {OrdersCategory::Burger, OrdersCategory::Juice}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        // A new context for each case, so that unlocks from one case cannot help the next.
        TestOrderContext save;
        save.unlockSequence = context->unlockSequence;
        save.completedCommonLevels = c.completed;
        FixedSequenceOrdersFactory::UnlockPreviousCategories(save);
        EXPECT_EQ(save.unlocked, c.expected);
    }
}
