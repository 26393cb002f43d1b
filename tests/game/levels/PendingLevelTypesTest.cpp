/*
 * Checks the registry that maps each target setting to its level type. The registry is static
 * state, so the fixture clears and refills it before each test and clears it again afterwards. One
 * test builds a level through LevelSetting and questions it, the other walks the setting values
 * and inspects the registered entries directly.
 */
#include "game/levels/PendingLevelTypes.h"

#include "game/levels/LevelTypes.h"
#include "game/levels/sorting/OldSortingLevel.h"

#include "game/customers/CustomersOrder.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/LevelSetting.h"
#include "game/flow/LevelTypeRegistry.h"
#include "game/shared/orders/CustomersOrderBrewData.h"
#include "tests/game/flow/LevelTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace level_test {
namespace {

class PendingLevelTypesTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Clearing first means that the entries come from RegisterLevelTypes alone, whatever ran
        // earlier in the process.
        LevelTypeRegistry::Clear();
        RegisterLevelTypes();
    }
    void TearDown() override {
        LevelTypeRegistry::Clear();
        LevelFixture::TearDown();
    }

    // With an elixir the part carries brew data; without one it has no additional data at all.
    static CustomersOrder PartOf(TargetSetting setting, std::optional<ElixirType> elixir) {
        CustomersOrder part(setting, OrdersCategory{}, CustomersOrder::ItemList{},
                            SortMode::AllInOneBox, std::nullopt);
        if (elixir) {
            part.SetAdditionalData(std::make_unique<CustomersOrderBrewData>(*elixir));
        }
        return part;
    }
};

TEST_F(PendingLevelTypesTest, UnbuiltTypesPlayAsClassicSortingWithTheirOwnAnswers) {
    struct Case {
        const char* name;
        TargetSetting setting;
        bool autoCatches;
        std::optional<ElixirType> elixir;
    };
    const Case cases[] = {
        {"classic", TargetSetting::BaseBoxes, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<BaseLevel> level = LevelSetting::GetFor(c.setting);
        ASSERT_NE(dynamic_cast<OldSortingLevel*>(level.get()), nullptr);
        EXPECT_EQ(level->AutoCatchesItems(), c.autoCatches);
        // The part does carry Love, so an empty answer shows that the level type ignores brew data
        // instead of merely finding none.
        EXPECT_EQ(level->Elixir(PartOf(c.setting, ElixirType::Love)), c.elixir);
        EXPECT_FALSE(level->AppendFluids());
    }
}

TEST_F(PendingLevelTypesTest, OnlyThePotionCarriesAnElixirAndOnlyBuiltTypesHaveATable) {
    // The loop relies on the enum running without gaps from 0 to HorrorMemorizer, its upper bound
    // here.
    for (int value = 0; value <= static_cast<int>(TargetSetting::HorrorMemorizer); ++value) {
        const auto setting = static_cast<TargetSetting>(value);
        SCOPED_TRACE(value);
        const LevelType type = LevelTypeRegistry::For(setting);
        // An entry that leaves this field unset counts as carrying no elixir.
        EXPECT_EQ(type.carriesElixir.value_or(false), setting == TargetSetting::Brew);
        const bool ownTable =
            setting == TargetSetting::BaseBoxes || setting == TargetSetting::Blender ||
            setting == TargetSetting::Drinks || setting == TargetSetting::Fresh ||
            setting == TargetSetting::Brew || setting == TargetSetting::Burger ||
            setting == TargetSetting::TrashBurger || setting == TargetSetting::Sweets ||
            setting == TargetSetting::Sorting || setting == TargetSetting::CandyShovel ||
            value >= 14;
        // This holds both ways: a listed setting must name a table template, and an unlisted one
        // must leave it empty.
        EXPECT_EQ(type.tableTemplate.empty(), !ownTable);
        EXPECT_TRUE(type.pickTargets) << "every setting draws its items somehow";
    }
}

}  // namespace
}  // namespace level_test
