/*
 * Checks how the shared enums look in JSON and by name. As a value an enum is written as its
 * number, while as a map key it is written as its name, so renumbering breaks stored values and
 * renaming breaks stored keys. The name table is also tested directly: it must read its own names
 * back and settle which name is printed when two share a value.
 */
#include "game/shared/CustomerType.h"
#include "game/shared/InputModuleType.h"
#include "game/shared/ItemCategory.h"
#include "game/shared/LevelEnums.h"
#include "game/shared/OrdersCategory.h"
#include "game/shared/TargetSetting.h"
#include "game/shared/UIContainerType.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Wraps the value in a one-entry map, so the enum appears in the text only as a key.
template <class E>
std::string KeyedText(E key) {
    std::map<E, int> map{{key, 1}};
    return engine::Json::Write(map);
}

}  // namespace

TEST(SharedEnumsTest, ValuesTravelAsNumbers) {
    EXPECT_EQ(engine::Json::Write(ItemCategory::None), "-1");
    EXPECT_EQ(engine::Json::Write(ItemCategory::Money), "777");
    EXPECT_EQ(engine::Json::Write(OrdersCategory::Drinks), "8");
    EXPECT_EQ(engine::Json::Write(TargetSetting::Liquids), "5");
    EXPECT_EQ(engine::Json::Write(SortMode::ManualBoxesInit), "4");
    EXPECT_EQ(engine::Json::Write(CustomerType::AnyUndead), "103");
    EXPECT_EQ(engine::Json::Write(UIContainerType::Single), "8");

    // Starts from a value other than the expected one, so a load that changed nothing would fail.
    ElixirType elixir = ElixirType::Beauty;
    ASSERT_TRUE(engine::Json::Populate(elixir, "5", engine::Json::Mode::SavedRecord).ok());
    EXPECT_EQ(elixir, ElixirType::Growth);
}

TEST(SharedEnumsTest, MapKeysGoByName) {
    EXPECT_EQ(KeyedText(ItemCategory::IceCreamToppings), R"({"IceCreamToppings":1})");
    EXPECT_EQ(KeyedText(OrdersCategory::HorrorMemorizer), R"({"HorrorMemorizer":1})");
    EXPECT_EQ(KeyedText(InsectType::Spiders), R"({"Spiders":1})");
    EXPECT_EQ(KeyedText(InputModuleType::Tap), R"({"Tap":1})");

    std::map<OrdersCategory, int> read;
    ASSERT_TRUE(
        engine::Json::Populate(read, R"({"Brew":3,"Scales":4})", engine::Json::Mode::SavedRecord)
            .ok());
    EXPECT_EQ(read, (std::map<OrdersCategory, int>{{OrdersCategory::Brew, 3},
                                                   {OrdersCategory::Scales, 4}}));
}

// Both names parse to the same value, but a value can print only one name. Text that came in as
// "Juice" therefore goes out as "Blender".
TEST(SharedEnumsTest, SecondNamesShareTheirValueAndPrintTheFirst) {
    using Traits = engine::EnumTraits<TargetSetting>;
    EXPECT_EQ(Traits::parse("Juice"), TargetSetting::Blender);
    EXPECT_EQ(Traits::parse("Liquids"), TargetSetting::Drinks);
    EXPECT_EQ(Traits::name(TargetSetting::Juice), "Blender");
    EXPECT_EQ(Traits::name(TargetSetting::Liquids), "Drinks");
    EXPECT_EQ(Traits::values().size(), 21u);
}

// Walks the enum's own value list, so an added value is covered without changing the test. It
// would catch two different values sharing one name.
TEST(SharedEnumsTest, EveryNamedValueReadsBackFromItsName) {
    for (const ItemCategory value : engine::EnumTraits<ItemCategory>::values()) {
        const std::string_view name = engine::EnumTraits<ItemCategory>::name(value);
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(engine::EnumTraits<ItemCategory>::parse(name), value);
    }
    for (const OrdersCategory value : engine::EnumTraits<OrdersCategory>::values()) {
        const std::string_view name = engine::EnumTraits<OrdersCategory>::name(value);
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(engine::EnumTraits<OrdersCategory>::parse(name), value);
    }
}

TEST(SharedEnumsTest, SortingRuleIsAnObjectOfSetupAndCategory) {
    const SortingLevelRule rule{SortingLevelSetupType::ThreeBoxes, ItemCategory::Candies};
    EXPECT_EQ(engine::Json::Write(rule), R"({"Setup":3,"Category":4})");

    SortingLevelRule read;
    // The keys come in the opposite order to the written form, so reading must go by name and not
    // by position.
    ASSERT_TRUE(engine::Json::Populate(read, R"({"Category":200,"Setup":1})",
                                       engine::Json::Mode::SavedRecord)
                    .ok());
    EXPECT_EQ(read,
              (SortingLevelRule{SortingLevelSetupType::Spoiled, ItemCategory::IceCreamToppings}));
}
