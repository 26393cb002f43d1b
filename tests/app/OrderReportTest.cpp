/*
 * Checks the text lines that describe a played order, the purchases after it and the jumps in
 * level. A report is filled in two ways: Describe takes customer, kind and parts from a
 * ComplexOrder, while the test sets number, day, level, result and money directly. Line and its
 * companions then turn those fields into text. Days and levels are held from 0 and printed from 1,
 * so the expected strings are one higher than the values set.
 */
#include "app/OrderReport.h"

#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomersOrder.h"
#include "game/items/Item.h"

#include "tests/engine/EngineFixture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Items are components on game objects, so the engine has to run before a template is made and
// until the test has finished with it.
class OrderReportTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Init(); }
    void TearDown() override { engine::Engine::Shutdown(); }

    // A catalogue template; an empty item name falls back to the object's name.
    static engine::Ref<Item> Template(const std::string& objectName, const std::string& itemName) {
        engine::GameObject& go = *engine::GameObject::CreateTemplate(objectName);
        Item& item = go.AddComponent<Item>();
        item.SetItemName(itemName);
        return engine::Ref<Item>(&item);
    }
};

TEST_F(OrderReportTest, LinesNameTheOrderPartsAndMoneyAsAPlayerSeesThem) {
    const engine::Ref<Item> apple = Template("AppleTemplate", "apple");
    // Has no item name, so the expected lines show the object's name, CupTemplate, in its place.
    const engine::Ref<Item> cup = Template("CupTemplate", "");
    struct PartSpec {
        OrdersCategory category;
        CustomersOrder::ItemList items;
    };
    // When a customer stands at the counter, that one is named: AnyCommon with Girl prints "girl".
    // With nobody there the ordered group is named instead, as "horrible customer" or "any
    // customer".
    struct Case {
        const char* name;
        std::vector<PartSpec> parts;
        CustomerType ordered;
        std::optional<CustomerType> atCounter;
        bool right;
        std::string expected;
    };
    // In the first case apple, cup, apple becomes "apple x2, CupTemplate x1": equal items are
    // added up even when apart, and each keeps the place of its first mention. Parts are joined
    // with " | ", only the Juice part carries a category name, and a part with no items reads
    // "(nothing)".
    const Case cases[] = {
        {"repeats counted in order of first mention",
         {{OrdersCategory{}, {apple, cup, apple}}},
         CustomerType::AnyCommon,
         CustomerType::Girl,
         true,
         "order 3: day 4 level 3, girl: apple x2, CupTemplate x1; right, paid 120, money 460"},
        {"two parts, one with its menu category, wrong",
         {{OrdersCategory{}, {apple}}, {OrdersCategory::Juice, {cup, cup}}},
         CustomerType::AnyCommon,
         CustomerType::WizardBoy,
         false,
         "order 3: day 4 level 3, wizard boy: apple x1 | Smoothies: CupTemplate x2; wrong, paid "
         "120, money 460"},
        {"no one at the counter names the order's group",
         {{OrdersCategory{}, {}}},
         CustomerType::AnyHorrible,
         std::nullopt,
         true,
         "order 3: day 4 level 3, horrible customer: (nothing); right, paid 120, money 460"},
        {"the bare group",
         {{OrdersCategory{}, {apple}}},
         CustomerType::Any,
         std::nullopt,
         true,
         "order 3: day 4 level 3, any customer: apple x1; right, paid 120, money 460"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CustomersOrder> parts;
        for (const PartSpec& part : c.parts) {
            parts.emplace_back(TargetSetting::BaseBoxes, part.category, part.items,
                               SortMode::OneItemOneBox, std::nullopt);
        }
        // The parts are moved into the order, so the vector is built anew for each case.
        const ComplexOrder order(c.ordered, std::move(parts));
        app::OrderReport report;
        report.number = 3;
        // Day 3 and level 2 come out as "day 4 level 3", while the number is printed as it is.
        report.day = 3;
        report.level = 2;
        report.Describe(order, c.atCounter);
        report.right = c.right;
        report.paid = 120;
        report.money = 460;
        EXPECT_EQ(report.Line(), c.expected);
    }
}

// The money field holds what is left after the purchases, 450, but the order line shows the sum
// right after the pay: 450 + 150 + 250 = 850. The purchase lines then count down from it, 850 -
// 250 = 600 and 600 - 150 = 450. With the purchases cleared nothing is added back and the line
// shows 450.
TEST_F(OrderReportTest, PurchasesAfterThePayFollowTheOrderLine) {
    app::OrderReport report;
    report.Describe(ComplexOrder(CustomerType::Boy));
    report.paid = 110;
    report.money = 450;
    report.purchases = {{250, 600}, {150, 450}};
    EXPECT_EQ(report.Line(), "order 0: day 1 level 1, boy: (nothing); right, paid 110, money 850");
    EXPECT_EQ(report.PurchaseLines(),
              "purchase: spent 250, money 600\npurchase: spent 150, money 450\n");
    report.purchases.clear();
    EXPECT_EQ(report.Line(), "order 0: day 1 level 1, boy: (nothing); right, paid 110, money 450");
    EXPECT_EQ(report.PurchaseLines(), "");
}

// The restart line takes day and level from the report, whereas the skip and purchase lines are
// static and take theirs as arguments. Both count from 0, so 3 and 4 are printed as day 4 level 5.
TEST_F(OrderReportTest, SideLinesSayWhyTheLevelOrTheMoneyJumps) {
    app::OrderReport report;
    report.day = 3;
    report.level = 4;
    EXPECT_EQ(report.RestartLine(),
              "restart: day 4 level 5 (level abandoned from the options screen)");
    EXPECT_EQ(app::OrderReport::SkipLine(3, 4), "skip: day 4 level 5 (VIP order declined)");
    EXPECT_EQ(app::OrderReport::PurchaseLine(250, 1730), "purchase: spent 250, money 1730");
    // Without a queue in the scene no one is at the counter.
    EXPECT_EQ(app::OrderReport::CustomerAtCounter(), std::nullopt);
}

// The first order leaves a part with an apple and the second has no parts, so anything Describe
// only added to would still show here. Customer and VIP mark must follow the second order too.
// Number, pay and money were never set and print as 0, and the result reads "right" by default.
TEST_F(OrderReportTest, DescribingAgainReplacesTheParts) {
    const engine::Ref<Item> apple = Template("AppleTemplate", "apple");
    std::vector<CustomersOrder> first;
    first.emplace_back(TargetSetting::BaseBoxes, OrdersCategory{}, CustomersOrder::ItemList{apple},
                       SortMode::OneItemOneBox, std::nullopt);
    app::OrderReport report;
    report.Describe(ComplexOrder(CustomerType::Boy, std::move(first)));
    ComplexOrder vip(CustomerType::Girl);
    vip.SetKind(ComplexOrder::OrderKind::Vip);
    report.Describe(vip);
    EXPECT_EQ(report.customer, "girl");
    EXPECT_TRUE(report.vip);
    EXPECT_EQ(report.Line(),
              "order 0: day 1 level 1, girl (VIP): (nothing); right, paid 0, money 0");
    EXPECT_TRUE(report.parts.empty());
}

}  // namespace
