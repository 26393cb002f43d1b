/*
 * Checks that the order factories, made without a context of the test's own, still produce usable
 * orders when the settings and the item catalogue cannot be found. The fixture points the
 * application at an empty content folder, and a random, a VIP and a fixed sequence call then run
 * one after the other under a single log capture.
 */
#include "game/customers/GameOrderFactoryContext.h"

#include "game/customers/FixedSequenceOrdersFactory.h"
#include "game/customers/RandomCustomersOrderFactory.h"
#include "game/customers/VipCustomersOrderFactory.h"
#include "game/flow/GameSaveData.h"
#include "tests/framework/FrameworkFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Runs with a content folder of its own, so the shipped settings and catalogue stay out.
class GameOrderFactoryContextTest : public PlexaTools::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        std::filesystem::create_directories(ContentFolder());
        // The path must be set before the first factory is made, or the shipped content could be
        // read.
        engine::Application::SetContentPath(ContentFolder().string());
    }
};

}  // namespace

TEST_F(GameOrderFactoryContextTest, WithoutSettingsOrCatalogueOrdersStillComeWithOnePart) {
    // One row for each factory to land on: the random order is expected to take Juice and the VIP
    // order Brew.
    const RandomOrdersCategoryList rows = {
        {OrdersCategory::Juice,
         TargetSetting::Blender,
         SortMode::AllInOneBox,
         {ItemCategory::Fruits}},
        {OrdersCategory::Brew,
         TargetSetting::Brew,
         SortMode::AllInOneBox,
         {ItemCategory::BrewIngredients}},
    };
    GameSaveData::Instance().SetCurrentLevel(4);
    engine::LogCapture log;
    RandomCustomersOrderFactory random(rows);
    const ComplexOrder order = random.CreateComplexOrder(4);
    ASSERT_EQ(order.Orders().size(), 1u);
    EXPECT_EQ(order.Orders()[0].OrdersCategory(), OrdersCategory::Juice);
    ASSERT_TRUE(order.Orders()[0].TargetItems().has_value());
    // The item list is present but empty, since there is no catalogue to fill it from.
    EXPECT_TRUE(order.Orders()[0].TargetItems()->empty());

    VipCustomersOrderFactory vip(rows);
    const ComplexOrder vipOrder = vip.CreateComplexOrder(4);
    ASSERT_EQ(vipOrder.Orders().size(), 1u);
    EXPECT_EQ(vipOrder.Orders()[0].OrdersCategory(), OrdersCategory::Brew);
    EXPECT_EQ(vipOrder.Customer(), CustomerType::Witch);

    FixedSequenceOrdersFactory::UnlockPreviousCategories();
    // The capture spans the three calls, so this shows that the absent content is reported, not
    // which call reported it.
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
}
