/*
 * Checks how an order made of several part orders behaves as a whole. One wrong part makes the
 * order wrong, and since the answer is worked out from the live parts, a later change to a part
 * shows at once. Cloning is tested as a partial copy: customer and parts carry over, while kind,
 * quote and wrongness fall back to their starting values.
 */
#include "game/customers/ComplexOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds equal burger parts and marks the one at wrongIndex as wrong. An index outside 0 to count
// - 1, such as -1, matches no part, so all stay right.
std::vector<CustomersOrder> MakeParts(int count, int wrongIndex) {
    std::vector<CustomersOrder> parts;
    for (int i = 0; i < count; ++i) {
        CustomersOrder part(TargetSetting::Burger, OrdersCategory::Burger,
                            CustomersOrder::ItemList(1), SortMode::OneItemOneBox, std::nullopt);
        part.SetIsWrong(i == wrongIndex);
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace

TEST(ComplexOrderTest, IsWrongWhenAnyPartIsWrong) {
    struct Case {
        const char* name;
        int wrongIndex;
        bool expected;
    };
    const Case cases[] = {
        {"no wrong part", -1, false},
        {"first wrong", 0, true},
        {"last of three wrong", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ComplexOrder order(CustomerType::AnyCommon, MakeParts(3, c.wrongIndex));
        EXPECT_EQ(order.IsWrong(), c.expected);
    }
}

TEST(ComplexOrderTest, BuiltWithoutCustomerTypeReportsAny) {
    const ComplexOrder order;
    EXPECT_EQ(order.Customer(), CustomerType::Any);
    EXPECT_EQ(static_cast<int>(order.Customer()), 100);
    EXPECT_TRUE(order.Orders().empty());
    EXPECT_FALSE(order.Quote().has_value());
}

TEST(ComplexOrderTest, IsVipFollowsKind) {
    // The order has no parts here, so the answer can come only from the kind.
    ComplexOrder order(CustomerType::Witch);
    EXPECT_FALSE(order.IsVip());
    order.SetKind(ComplexOrder::OrderKind::Vip);
    EXPECT_TRUE(order.IsVip());
    order.SetKind(ComplexOrder::OrderKind::Random);
    EXPECT_FALSE(order.IsVip());
}

TEST(ComplexOrderTest, PartsStayChangeableThroughTheOrder) {
    ComplexOrder order(CustomerType::AnyCommon, MakeParts(2, -1));
    // Orders() must hand out the stored parts by reference; changing a copy would leave IsWrong()
    // false.
    order.Orders()[1].SetIsWrong(true);
    EXPECT_TRUE(order.IsWrong());
}

TEST(ComplexOrderTest, CloneKeepsCustomerAndPartsButNotKindOrQuote) {
    // Part 1 is wrong, and kind and quote are set, so anything copied by mistake shows up in the
    // clone.
    ComplexOrder order(CustomerType::Witch, MakeParts(2, 1));
    order.SetKind(ComplexOrder::OrderKind::Vip);
    order.SetQuote(std::string("Make me pretty"));

    const ComplexOrder clone = order.Clone();
    EXPECT_EQ(clone.Customer(), CustomerType::Witch);
    ASSERT_EQ(clone.Orders().size(), 2u);
    EXPECT_EQ(clone.Kind(), ComplexOrder::OrderKind::Predefined);
    EXPECT_FALSE(clone.Quote().has_value());
    // Part clones are never wrong.
    EXPECT_FALSE(clone.IsWrong());
}
