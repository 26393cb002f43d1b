#include "app/OrderReport.h"

#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomersOrder.h"
#include "game/items/Item.h"

#include "tests/engine/EngineFixture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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

TEST_F(OrderReportTest, LinesNameTheOrderPartsAndMoney) {
    const engine::Ref<Item> apple = Template("AppleTemplate", "apple");
    const engine::Ref<Item> cup = Template("CupTemplate", "");
    struct Case {
        const char* name;
        std::vector<CustomersOrder::ItemList> parts;
        bool right;
        std::string expected;
    };
    const Case cases[] = {
        {"repeats counted in order of first mention",
         {{apple, cup, apple}},
         true,
         "order 3: day 3 level 2 customer AnyCommon parts [BaseBoxes: apple x2, CupTemplate x1] "
         "right paid 120 money 460"},
        {"two parts, wrong",
         {{apple}, {cup, cup}},
         false,
         "order 3: day 3 level 2 customer AnyCommon parts [BaseBoxes: apple x1; BaseBoxes: "
         "CupTemplate x2] wrong paid 120 money 460"},
        {"a part with no items",
         {{}},
         true,
         "order 3: day 3 level 2 customer AnyCommon parts [BaseBoxes:] right paid 120 money 460"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CustomersOrder> parts;
        for (const CustomersOrder::ItemList& items : c.parts) {
            parts.emplace_back(TargetSetting::BaseBoxes, OrdersCategory{}, items,
                               SortMode::OneItemOneBox, std::nullopt);
        }
        const ComplexOrder order(CustomerType::AnyCommon, std::move(parts));
        app::OrderReport report;
        report.number = 3;
        report.day = 3;
        report.level = 2;
        report.Describe(order);
        report.right = c.right;
        report.paid = 120;
        report.money = 460;
        EXPECT_EQ(report.Line(), c.expected);
    }
}

TEST_F(OrderReportTest, DescribingAgainReplacesTheParts) {
    const engine::Ref<Item> apple = Template("AppleTemplate", "apple");
    std::vector<CustomersOrder> first;
    first.emplace_back(TargetSetting::BaseBoxes, OrdersCategory{}, CustomersOrder::ItemList{apple},
                       SortMode::OneItemOneBox, std::nullopt);
    app::OrderReport report;
    report.Describe(ComplexOrder(CustomerType::Boy, std::move(first)));
    report.Describe(ComplexOrder(CustomerType::Girl));
    EXPECT_EQ(report.customer, "Girl");
    EXPECT_TRUE(report.parts.empty());
}

}  // namespace
