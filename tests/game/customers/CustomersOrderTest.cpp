/*
 * Exercises one part of a customer's order: two optional item lists, one owned piece of extra data
 * that can be of different kinds, and a wrong flag. A helper makes a part with all of these set,
 * and the tests replace them or clone the part and look at what remains. An absent list and an
 * empty list count as different states, so the tests check for presence before they look at the
 * size.
 */
#include "game/customers/CustomersOrder.h"

#include "game/shared/orders/CustomersOrderLiquidData.h"
#include "game/shared/orders/CustomersOrderWeightData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives the additional items, the data and the wrong flag values other than their defaults, so the
// clone test can tell a dropped value from one that was never set.
CustomersOrder MakeDrinksPart() {
    // The round brackets make a list of three default elements, not a list that holds the number
    // 3.
    CustomersOrder part(TargetSetting::Drinks, OrdersCategory::Drinks, CustomersOrder::ItemList(3),
                        SortMode::AllInOneBox, CustomersOrder::ItemList(1));
    part.SetAdditionalData(std::make_unique<CustomersOrderLiquidData>(2));
    part.SetIsWrong(true);
    return part;
}

}  // namespace

TEST(CustomersOrderTest, ConstructorKeepsListsAndStartsWithoutDataAndNotWrong) {
    const CustomersOrder part(TargetSetting::Burger, OrdersCategory::Burger,
                              CustomersOrder::ItemList(4), SortMode::OneItemOneBox, std::nullopt);
    EXPECT_EQ(part.Setting(), TargetSetting::Burger);
    EXPECT_EQ(part.OrdersCategory(), OrdersCategory::Burger);
    // An assertion that stops the test, because the next line dereferences the optional.
    ASSERT_TRUE(part.TargetItems().has_value());
    EXPECT_EQ(part.TargetItems()->size(), 4u);
    EXPECT_FALSE(part.AdditionalItems().has_value());
    EXPECT_EQ(part.AdditionalData(), nullptr);
    EXPECT_FALSE(part.IsWrong());
}

TEST(CustomersOrderTest, ReplacingAdditionalItemsWithNoneLeavesNoneNotAnEmptyList) {
    CustomersOrder part = MakeDrinksPart();
    // An empty list still counts as present; passing nullopt below is what takes the list away.
    part.ReplaceAdditionalItems(CustomersOrder::ItemList{});
    ASSERT_TRUE(part.AdditionalItems().has_value());
    EXPECT_TRUE(part.AdditionalItems()->empty());

    part.ReplaceAdditionalItems(std::nullopt);
    EXPECT_FALSE(part.AdditionalItems().has_value());
}

TEST(CustomersOrderTest, ReplaceTargetItemsGivesItemsToAPartMadeWithout) {
    CustomersOrder part(TargetSetting::Scales, OrdersCategory::Scales, std::nullopt,
                        SortMode::AllInOneBox, std::nullopt);
    EXPECT_FALSE(part.TargetItems().has_value());
    part.ReplaceTargetItems(CustomersOrder::ItemList(2));
    ASSERT_TRUE(part.TargetItems().has_value());
    EXPECT_EQ(part.TargetItems()->size(), 2u);
}

TEST(CustomersOrderTest, AdditionalDataReadsAsItsOwnKindOnly) {
    CustomersOrder part = MakeDrinksPart();
    ASSERT_NE(part.AdditionalDataAs<CustomersOrderLiquidData>(), nullptr);
    EXPECT_EQ(part.AdditionalDataAs<CustomersOrderLiquidData>()->TargetItemIdx(), 2);
    // Asking for the wrong kind gives null, so a caller can test for a kind by asking for it.
    EXPECT_EQ(part.AdditionalDataAs<CustomersOrderWeightData>(), nullptr);

    // The part holds one piece of data at a time, so the weight data pushes out the liquid data
    // and the earlier kind now reads as null.
    part.ReplaceAdditionalData(std::make_unique<CustomersOrderWeightData>(6.5f));
    EXPECT_EQ(part.AdditionalDataAs<CustomersOrderLiquidData>(), nullptr);
    ASSERT_NE(part.AdditionalDataAs<CustomersOrderWeightData>(), nullptr);
    EXPECT_FLOAT_EQ(part.AdditionalDataAs<CustomersOrderWeightData>()->TargetWeight(), 6.5f);
}

TEST(CustomersOrderTest, CloneCopiesTargetsAndDropsExtrasAndWrongFlag) {
    const CustomersOrder part = MakeDrinksPart();
    // A clone carries over the setting, category, sorting and three target items. The additional
    // item, the liquid data and the wrong flag stay behind, so it starts like a newly constructed
    // part.
    const CustomersOrder clone = part.Clone();
    EXPECT_EQ(clone.Setting(), TargetSetting::Drinks);
    EXPECT_EQ(clone.OrdersCategory(), OrdersCategory::Drinks);
    EXPECT_EQ(clone.Sorting(), SortMode::AllInOneBox);
    ASSERT_TRUE(clone.TargetItems().has_value());
    EXPECT_EQ(clone.TargetItems()->size(), 3u);
    EXPECT_FALSE(clone.AdditionalItems().has_value());
    EXPECT_EQ(clone.AdditionalData(), nullptr);
    EXPECT_FALSE(clone.IsWrong());
    // The source keeps what it had.
    EXPECT_NE(part.AdditionalData(), nullptr);
    EXPECT_TRUE(part.IsWrong());
}
