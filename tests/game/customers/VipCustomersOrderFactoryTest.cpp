/*
 * Checks how VIP orders are built: which category comes up, which elixir a brew carries, and which
 * customer and quote go with it. The fixture fills a shared context and three order rows, and a
 * test hands both to a factory and reads the finished order back. The context stays within the
 * test's reach after TakeContext, so a later write to it steers the next order from the same
 * factory. vipLevelsPassed and vipRotation are set before the factory is built, while shownElixirs
 * and lastVipLevel also change between orders.
 */
#include "game/customers/VipCustomersOrderFactory.h"

#include "game/shared/orders/CustomersOrderBrewData.h"
#include "game/shared/orders/CustomersOrderWeightData.h"
#include "tests/game/customers/OrderFactoryTestKit.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using orders_test::OrderFactoryFixture;

class VipCustomersOrderFactoryTest : public OrderFactoryFixture {
protected:
    void SetUp() override {
        OrderFactoryFixture::SetUp();
        context->tuning._isLiquidsEnabled = false;
        context->progress.CurrentLevel = 5;
        for (int i = 0; i < 4; ++i) {
            MakeItem("herb " + std::to_string(i), ItemCategory::BrewIngredients);
        }
        Item& apple = MakeItem("apple", ItemCategory::Fruits);
        GiveHalf(apple, MakeVariant("apple half", ItemCategory::Fruits));
        RandomOrdersQuotes brewQuotes;
        // Beauty and Love are the only elixirs with quotes, so a brew of another elixir takes the
        // fallback and its warning. Both quotes of an elixir have the same text, so the result
        // does not depend on which of the two is drawn.
        for (const ElixirType elixir : {ElixirType::Beauty, ElixirType::Love}) {
            for (int i = 0; i < 2; ++i) {
                // The number beside the text is the elixir's enum value, which ties the quote to
                // its elixir.
                brewQuotes.push_back(
                    {std::string(engine::EnumTraits<ElixirType>::name(elixir)) + " quote",
                     static_cast<int>(elixir)});
            }
        }
        rows.emplace_back(OrdersCategory::Brew, TargetSetting::Brew, SortMode::AllInOneBox,
                          std::vector<ItemCategory>{ItemCategory::BrewIngredients}, brewQuotes);
        rows.emplace_back(OrdersCategory::Scales, TargetSetting::Scales, SortMode::AllInOneBox,
                          std::vector<ItemCategory>{ItemCategory::Fruits},
                          RandomOrdersQuotes{{"weigh it", 0}});
        // This row is given no quotes, which the Sorting order below needs to reach the empty
        // quote and its error line.
        rows.emplace_back(OrdersCategory::Sorting, TargetSetting::BaseBoxes,
                          SortMode::OneItemOneBox, std::vector<ItemCategory>{ItemCategory::Fruits});
    }

    // Reads the first part, so the order must have at least one. Missing brew data is recorded as
    // a failure and Beauty is returned, so the caller goes on without a null pointer; ASSERT
    // cannot be used here because the function returns a value.
    static ElixirType ElixirOf(const ComplexOrder& order) {
        const auto* brew = order.Orders()[0].AdditionalDataAs<CustomersOrderBrewData>();
        EXPECT_NE(brew, nullptr);
        return brew != nullptr ? brew->ElixirType() : ElixirType::Beauty;
    }

    RandomOrdersCategoryList rows;
};

}  // namespace

TEST_F(VipCustomersOrderFactoryTest, FirstVipBrewIsBeautyForAWitch) {
    VipCustomersOrderFactory factory(rows, TakeContext());
    const ComplexOrder order = factory.CreateComplexOrder(0);
    ASSERT_EQ(order.Orders().size(), 1u);
    EXPECT_EQ(order.Orders()[0].OrdersCategory(), OrdersCategory::Brew);
    EXPECT_EQ(ElixirOf(order), ElixirType::Beauty);
    EXPECT_EQ(order.Customer(), CustomerType::Witch);
    EXPECT_EQ(order.Quote(), std::optional<std::string>("Beauty quote"));
    // Building an order does not mark its elixir as shown: the list is still empty after a Beauty
    // brew.
    EXPECT_TRUE(context->shownElixirs.empty());
}

TEST_F(VipCustomersOrderFactoryTest, LaterBrewsRotateUnshownElixirsAndTheCustomerFollows) {
    context->vipLevelsPassed = 3;
    VipCustomersOrderFactory factory(rows, TakeContext());
    struct Case {
        // Lists five of the six elixirs used here. The one left out is the one the factory must
        // pick, which takes chance out of the result.
        std::vector<ElixirType> shown;
        ElixirType expected;
        CustomerType customer;
    };
    const Case cases[] = {
        {{ElixirType::Beauty, ElixirType::Love, ElixirType::Strength, ElixirType::Invisibility,
          ElixirType::Growth},
         ElixirType::Resurrection,
         CustomerType::AnyUndead},
        {{ElixirType::Beauty, ElixirType::Love, ElixirType::Strength, ElixirType::Resurrection,
          ElixirType::Growth},
         ElixirType::Invisibility,
         CustomerType::WizardBoy},
        {{ElixirType::Beauty, ElixirType::Strength, ElixirType::Resurrection,
          ElixirType::Invisibility, ElixirType::Growth},
         ElixirType::Love,
         CustomerType::AnyCommon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumTraits<ElixirType>::name(c.expected));
        // Written after the factory was built, so the factory has to read the list anew for this
        // order.
        context->shownElixirs = c.shown;
        // A new capture per case keeps the warning of one order out of the next one's count.
        engine::LogCapture log;
        const ComplexOrder order = factory.CreateComplexOrder(0);
        EXPECT_EQ(ElixirOf(order), c.expected);
        EXPECT_EQ(factory.CurrentElixir(), c.expected);
        EXPECT_EQ(order.Customer(), c.customer);
        if (c.expected == ElixirType::Love) {
            EXPECT_EQ(order.Quote(), std::optional<std::string>("Love quote"));
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
        } else {
            // No quote for the elixir: any quote of the row, with a warning.
            ASSERT_TRUE(order.Quote().has_value());
            EXPECT_TRUE(log.Contains(
                engine::LogLevel::Warning,
                std::string("Missing customer quotes for elixir ") +
                    std::string(engine::EnumTraits<ElixirType>::name(c.expected)) + "."));
        }
    }
}

TEST_F(VipCustomersOrderFactoryTest, TheRotationChoosesTheCategory) {
    // With Scales first, the Brew expected when there is no last category cannot come from taking
    // the rotation's first entry.
    context->vipRotation = {OrdersCategory::Scales, OrdersCategory::Brew};
    VipCustomersOrderFactory factory(rows, TakeContext());
    struct Case {
        const char* name;
        std::optional<OrdersCategory> last;
        OrdersCategory expected;
    };
    const Case cases[] = {
        {"none yet gives brew", std::nullopt, OrdersCategory::Brew},
        {"in the rotation", OrdersCategory::Scales, OrdersCategory::Scales},
        {"outside the rotation gives its first", OrdersCategory::Juice, OrdersCategory::Scales},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context->lastVipLevel = c.last;
        const ComplexOrder order = factory.CreateComplexOrder(0);
        ASSERT_EQ(order.Orders().size(), 1u);
        EXPECT_EQ(order.Orders()[0].OrdersCategory(), c.expected);
    }
}

TEST_F(VipCustomersOrderFactoryTest, OtherCategoriesKeepTheirDataAndGetAHorribleCustomer) {
    context->lastVipLevel = OrdersCategory::Scales;
    VipCustomersOrderFactory factory(rows, TakeContext());
    const ComplexOrder scales = factory.CreateComplexOrder(0);
    EXPECT_NE(scales.Orders()[0].AdditionalDataAs<CustomersOrderWeightData>(), nullptr);
    EXPECT_EQ(scales.Customer(), CustomerType::AnyHorrible);
    EXPECT_EQ(scales.Quote(), std::optional<std::string>("weigh it"));

    context->lastVipLevel = OrdersCategory::Sorting;
    // Capturing starts after the Scales order, so the single error counted below belongs to the
    // Sorting order.
    engine::LogCapture log;
    const ComplexOrder sorting = factory.CreateComplexOrder(0);
    EXPECT_EQ(sorting.Orders()[0].AdditionalData(), nullptr);
    // A row without quotes gives an empty quote and one error line.
    EXPECT_EQ(sorting.Quote(), std::optional<std::string>(""));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(VipCustomersOrderFactoryTest, FakeBrewCustomerFollowsThePreviousElixir) {
    context->vipLevelsPassed = 1;
    // Invisibility is the one elixir of the six left out, so the fake brew must carry it.
    context->shownElixirs = {ElixirType::Beauty, ElixirType::Love, ElixirType::Strength,
                             ElixirType::Resurrection, ElixirType::Growth};
    VipCustomersOrderFactory factory(rows, TakeContext());
    // The customer is chosen before the part: still the Beauty witch of the start.
    const ComplexOrder fake = factory.CreateFakeOrder(OrdersCategory::Brew);
    EXPECT_EQ(fake.Customer(), CustomerType::Witch);
    ASSERT_EQ(fake.Orders().size(), 1u);
    // A fake order still has its part and brew data, but no target items and no quote.
    EXPECT_FALSE(fake.Orders()[0].TargetItems().has_value());
    // A full Invisibility order goes to a WizardBoy, so in a fake order the customer and the
    // elixir of the part can disagree.
    EXPECT_EQ(ElixirOf(fake), ElixirType::Invisibility);
    EXPECT_FALSE(fake.Quote().has_value());
}
