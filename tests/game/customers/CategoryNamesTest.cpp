/*
 * Walks through all enumerators of the order category and checks that exactly the thirteen listed
 * ones have a name and that no two share it.
 */
#include "game/customers/CategoryNames.h"

#include "engine/core/EnumTraits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(CategoryNamesTest, ThirteenCategoriesHaveDistinctNamesAndTheRestNone) {
    const std::set<OrdersCategory> named = {
        OrdersCategory::Burger,      OrdersCategory::Juice,        OrdersCategory::Sweets,
        OrdersCategory::IceCream,    OrdersCategory::Drinks,       OrdersCategory::HorrorBurger,
        OrdersCategory::Brew,        OrdersCategory::Fresh,        OrdersCategory::Sorting,
        OrdersCategory::Scales,      OrdersCategory::Refrigerator, OrdersCategory::TrashRoom,
        OrdersCategory::CandyShovel,
    };
    std::set<std::string> names;
    for (const OrdersCategory category : engine::EnumTraits<OrdersCategory>::values()) {
        SCOPED_TRACE(std::string(engine::EnumTraits<OrdersCategory>::name(category)));
        const std::string name(CategoryNames::GetFor(category));
        EXPECT_EQ(!name.empty(), named.contains(category));
        if (!name.empty()) {
            // The insertion reports false when the name is already in the set, which exposes two
            // categories with one name.
            EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
        }
    }
    // The cast value is looked up outside the loop and must give an empty name too.
    EXPECT_TRUE(CategoryNames::GetFor(static_cast<OrdersCategory>(0)).empty());
}
