/*
 * Checks the JSON form of order category rows and unlock steps. Enums are stored as numbers, so
 * renumbering one would change the meaning of existing data, and these tests tie some numbers to
 * their names.
 */
#include "game/customers/RandomOrdersCategory.h"

#include "game/customers/CategoriesUnlockData.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RandomOrdersCategoryTest, ReadsTheAuthoredRowKeys) {
    const auto row = engine::Json::Read<RandomOrdersCategory>(R"({
        "_category": 10, "_setting": 7, "_sorting": 1, "_itemsCategories": [12, 0],
        "_quotes": [{"Text": "Pretty please", "Data": 0}, {"Text": "Love me", "Data": 1}]
    })");
    ASSERT_TRUE(row.ok()) << row.error();
    EXPECT_EQ(row.value().OrdersCategory(), OrdersCategory::Brew);
    EXPECT_EQ(row.value().Setting(), TargetSetting::Brew);
    EXPECT_EQ(row.value().Sorting(), SortMode::AllInOneBox);
    // The list keeps the order of the text: 12 comes first and 0 second.
    EXPECT_EQ(row.value().ItemsCategories(),
              (std::vector<ItemCategory>{ItemCategory::BrewIngredients, ItemCategory::Fruits}));
    ASSERT_EQ(row.value().Quotes().size(), 2u);
    EXPECT_EQ(row.value().Quotes()[1].Text, "Love me");
    EXPECT_EQ(row.value().Quotes()[1].Data, 1);
}

TEST(RandomOrdersCategoryTest, UnlockStepsAreKeyedCategoryAndLevels) {
    const CategoriesUnlockData step(OrdersCategory::Juice, 4);
    const std::string text = engine::Json::Write(step);
    // The whole text is compared, so the key names, their order and the lack of spaces are all
    // fixed.
    EXPECT_EQ(text, R"({"Category":3,"Levels":4})");
    const auto sequence =
        engine::Json::Read<OrdersCategoriesUnlockSequence>(R"([{"Category":2,"Levels":0},)"
                                                           R"({"Category":3,"Levels":4}])");
    ASSERT_TRUE(sequence.ok()) << sequence.error();
    // The second element is the text written above, so comparing it with step closes the round
    // trip.
    EXPECT_EQ(sequence.value(),
              (OrdersCategoriesUnlockSequence{{OrdersCategory::Burger, 0}, step}));
}
