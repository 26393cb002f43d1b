/*
 * Pins down which item the blender gets for a given one: a coloured item goes in itself, an item
 * without colour is replaced by its coloured half, and if neither has colour the answer is null.
 */
#include "game/customers/BlenderItemFilters.h"

#include "tests/game/customers/OrderFactoryTestKit.h"

#include <gtest/gtest.h>

namespace {

using BlenderItemFiltersTest = orders_test::OrderFactoryFixture;

}  // namespace

TEST_F(BlenderItemFiltersTest, ColourDecidesWhatTheBlenderTakes) {
    Item& berry = MakeItem("berry", ItemCategory::Fruits);
    GiveColor(berry);
    Item& melon = MakeItem("melon", ItemCategory::Fruits);
    Item& melonHalf = MakeVariant("melon half", ItemCategory::Fruits);
    GiveHalf(melon, melonHalf);
    GiveColor(melonHalf);
    // Having a half is not enough: this one has no colour, so nut is refused just like stone.
    Item& nut = MakeItem("nut", ItemCategory::Fruits);
    GiveHalf(nut, MakeVariant("nut half", ItemCategory::Fruits));
    Item& stone = MakeItem("stone", ItemCategory::Fruits);

    EXPECT_EQ(BlenderItemFilters::TryGetItemForBlender(berry), &berry);
    EXPECT_EQ(BlenderItemFilters::TryGetItemForBlender(melon), &melonHalf);
    EXPECT_EQ(BlenderItemFilters::TryGetItemForBlender(nut), nullptr);
    EXPECT_EQ(BlenderItemFilters::TryGetItemForBlender(stone), nullptr);
}
