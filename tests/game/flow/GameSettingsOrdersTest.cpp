/*
 * Checks how the game settings choose, create and keep customer orders per level. A typical test
 * writes the two settings files, loads the shared instance and swaps its factory makers for fakes
 * that append their calls to one log. A request then goes from GetOrderFor() through the level's
 * kind to a factory made on first use, and the result stays in a small cache; the log and the
 * returned pointers show which steps ran. The content path has to be set before Instance() loads,
 * and again after each Relaunch().
 */
#include "game/flow/GameSettings.h"

#include "game/flow/GameSaveData.h"

#include "game/customers/FixedSequenceOrdersFactory.h"
#include "game/customers/RandomCustomersOrderFactory.h"
#include "game/customers/VipCustomersOrderFactory.h"

#include "framework/core/RemoteConfigUtils.h"

#include "engine/core/Application.h"
#include "engine/core/UsageError.h"
#include "tests/engine/TestFiles.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

/// What the fake factories were asked, shared by all of them.
struct FactoryLog {
    std::vector<std::string> calls;
    int randomMade = 0;
    int vipMade = 0;
    // Empty until the random maker first runs, so a comparison with false passes only after a
    // factory was really built in that mode.
    std::optional<bool> lastFixedSequence;
};

/// Orders of one part each; fake orders have a part without items and one with.
class FakeFactory : public ICustomersOrderFactory {
public:
    FakeFactory(FactoryLog& log, std::string name) : log_(log), name_(std::move(name)) {}

    ComplexOrder CreateComplexOrder(int level) override {
        log_.calls.push_back(name_ + ".Create " + std::to_string(level));
        std::vector<CustomersOrder> parts;
        parts.push_back(Part(OrdersCategory::Burger, CustomersOrder::ItemList{}));
        return ComplexOrder(CustomerType::Any, std::move(parts));
    }
    ComplexOrder CreateFakeOrder(OrdersCategory category) override {
        log_.calls.push_back(name_ + ".Fake " + std::to_string(static_cast<int>(category)));
        std::vector<CustomersOrder> parts;
        // The first part has no list and so still has to be drawn for a level, while the second
        // has one and must be left alone. A forced order should therefore cause one
        // AlterItemsInOrder() call, not two.
        parts.push_back(Part(category, std::nullopt));
        parts.push_back(Part(category, CustomersOrder::ItemList{}));
        return ComplexOrder(CustomerType::Any, std::move(parts));
    }
    void AlterItemsInOrder(CustomersOrder& part, int level) override {
        log_.calls.push_back(name_ + ".Alter " + std::to_string(level));
        // Gives the part a list, even if an empty one, so that TargetItems() has a value
        // afterwards and a later request does not draw it again.
        part.ReplaceTargetItems({});
    }

private:
    static CustomersOrder Part(OrdersCategory category,
                               std::optional<CustomersOrder::ItemList> items) {
        return CustomersOrder(TargetSetting::BaseBoxes, category, std::move(items),
                              SortMode::OneItemOneBox, std::nullopt);
    }

    // Held by reference, so the log must outlive the factory; resetting the log by assignment
    // keeps the same object and leaves this reference valid.
    FactoryLog& log_;
    std::string name_;
};

class GameSettingsOrdersTest : public PlexaTools::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        std::filesystem::create_directories(ContentFolder() / "settings");
        engine::Application::SetContentPath(ContentFolder().string());
    }

    // The game's settings asset with fake factories; the saved progress reads this one.
    GameSettings& Load(const std::string& remoteFields = "{}", const std::string& authored = "{}") {
        // Both files are in place before Instance() loads. Later calls in the same launch return
        // the object already loaded, so a test that needs other file contents has to call
        // Relaunch() first.
        engine::test::WriteText(ContentFolder() / "settings/GameSettings.json", remoteFields);
        engine::test::WriteText(ContentFolder() / "settings/GameSettingsAuthored.json", authored);
        GameSettings* settings = GameSettings::Instance();
        EXPECT_NE(settings, nullptr);
        GameSettings::OrderFactoryMakers makers;
        makers.random = [this](const RandomOrdersCategoryList&, bool fixedSequence) {
            ++log_.randomMade;
            log_.lastFixedSequence = fixedSequence;
            return std::make_unique<FakeFactory>(log_, fixedSequence ? "fixed" : "random");
        };
        makers.vip = [this](const RandomOrdersCategoryList&) {
            ++log_.vipMade;
            return std::make_unique<FakeFactory>(log_, "vip");
        };
        settings->SetOrderFactoryMakers(std::move(makers));
        return *settings;
    }

    FactoryLog log_;
};

TEST_F(GameSettingsOrdersTest, NewOrderComesFromTheFactoryOfTheLevelsKind) {
    GameSettings& settings = Load();
    const struct {
        int level;
        ComplexOrder::OrderKind kind;
        const char* call;
    } cases[] = {
        {0, ComplexOrder::OrderKind::Random, "random.Create 0"},
        {2, ComplexOrder::OrderKind::Vip, "vip.Create 2"},
        {3, ComplexOrder::OrderKind::Random, "random.Create 3"},
    };
    // The default schedule makes level 2 VIP and leaves 0 and 3 random. Level 3 therefore reuses
    // the factory made for level 0, which is why three orders need only two factories.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        log_.calls.clear();
        const std::shared_ptr<ComplexOrder> order = settings.GetOrderFor(c.level);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->Kind(), c.kind);
        EXPECT_EQ(log_.calls, (std::vector<std::string>{c.call}));
    }
    // Each factory is made once for the run.
    EXPECT_EQ(log_.randomMade, 1);
    EXPECT_EQ(log_.vipMade, 1);
}

// The cache holds three orders by default and drops the oldest insertion first. Levels 0, 1 and 3
// fill it; the hit on 0 does not move it, so adding 4 removes 0. Level 2 is left out because the
// default schedule makes it VIP.
TEST_F(GameSettingsOrdersTest, RecentLevelGetsTheSameOrderUntilEvicted) {
    GameSettings& settings = Load();
    const std::shared_ptr<ComplexOrder> first = settings.GetOrderFor(0);
    EXPECT_EQ(settings.GetOrderFor(0), first);
    // Two other levels still leave room for it among three.
    settings.GetOrderFor(1);
    settings.GetOrderFor(3);
    EXPECT_EQ(settings.GetOrderFor(0), first);
    // A hit does not refresh its place: the third other level evicts it.
    settings.GetOrderFor(4);
    log_.calls.clear();
    const std::shared_ptr<ComplexOrder> again = settings.GetOrderFor(0);
    // The old order is still held by first, so the new one cannot reuse its address and comparing
    // pointers is reliable.
    EXPECT_NE(again, first);
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"random.Create 0"}));
    // The evicted order stays valid for whoever still plays it.
    EXPECT_EQ(first->Orders().size(), 1u);
}

TEST_F(GameSettingsOrdersTest, CacheHoldsTheCustomersOfOneDay) {
    // With two customers in a day, levels 0 and 1 fill the cache and level 3 pushes out 0, one
    // request earlier than with the default of three.
    GameSettings& settings = Load("{}", R"({"_customersWithinOneDay": 2})");
    const std::shared_ptr<ComplexOrder> first = settings.GetOrderFor(0);
    settings.GetOrderFor(1);
    settings.GetOrderFor(3);
    EXPECT_NE(settings.GetOrderFor(0), first);
    EXPECT_EQ(settings.OrdersCache().Capacity(), 2);
}

TEST_F(GameSettingsOrdersTest, ForcedLevelsDrawOnlyTheirUndrawnPartsWhenPlayed) {
    const struct {
        OrdersCategory category;
        ComplexOrder::OrderKind kind;
        const char* factory;
    } cases[] = {
        {OrdersCategory::Sorting, ComplexOrder::OrderKind::Random, "random"},
        {OrdersCategory::HorrorBurger, ComplexOrder::OrderKind::Vip, "vip"},
        {OrdersCategory::Brew, ComplexOrder::OrderKind::Vip, "vip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        Relaunch();
        engine::Application::SetContentPath(ContentFolder().string());
        log_ = {};
        GameSettings& settings = Load();
        const std::shared_ptr<ComplexOrder> played = settings.GetOrderFor(0);
        settings.ForceGenerateLevels(c.category);
        const std::string category = std::to_string(static_cast<int>(c.category));
        const std::string factory = c.factory;
        // The played order accounts for the one Create. Forcing then asks three times for a fake
        // order, as many as the default day has customers, and takes the factory from the
        // category's kind rather than from the level's schedule.
        EXPECT_EQ(log_.calls, (std::vector<std::string>{
                                  "random.Create 0", factory + ".Fake " + category,
                                  factory + ".Fake " + category, factory + ".Fake " + category}));
        log_.calls.clear();
        const std::shared_ptr<ComplexOrder> forced = settings.GetOrderFor(1);
        EXPECT_NE(forced, played);
        // Level 1 is random by the schedule, yet Brew yields a VIP order here. Drawing happens
        // only now, with the level being played, and touches just the part that had no list.
        EXPECT_EQ(forced->Kind(), c.kind);
        EXPECT_EQ(log_.calls, (std::vector<std::string>{factory + ".Alter 1"}));
        ASSERT_EQ(forced->Orders().size(), 2u);
        EXPECT_TRUE(forced->Orders()[0].TargetItems().has_value());
        // Drawn once: the next request finds nothing to draw.
        log_.calls.clear();
        EXPECT_EQ(settings.GetOrderFor(1), forced);
        EXPECT_TRUE(log_.calls.empty());
    }
}

TEST_F(GameSettingsOrdersTest, RemoteModeSwitchRebuildsTheRandomFactory) {
    GameSettings& settings = Load();
    settings.GetOrderFor(0);
    EXPECT_EQ(log_.lastFixedSequence, false);
    EXPECT_FALSE(GameSaveData::Instance().IsFixedOrderSequenceMode());

    PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(settings,
                                                     R"({"_useUnlockOrderAsPlayOrder": true})");
    log_.calls.clear();
    // Level 1 was not requested before, so the cache cannot answer and the call must reach a
    // factory. By then the second one exists, built with the fixed sequence.
    settings.GetOrderFor(1);
    EXPECT_EQ(log_.randomMade, 2);
    EXPECT_EQ(log_.lastFixedSequence, true);
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"fixed.Create 1"}));
    EXPECT_TRUE(GameSaveData::Instance().IsFixedOrderSequenceMode());
    // Settled: no further rebuild.
    settings.GetOrderFor(3);
    EXPECT_EQ(log_.randomMade, 2);
}

TEST_F(GameSettingsOrdersTest, UpdateOrdersSequenceTypeRebuildsOnNextUse) {
    GameSettings& settings = Load();
    settings.GetOrderFor(0);
    // The call alone builds nothing: the count stays at 1 until the next uncached level, and then
    // rises to 2 although the mode itself is unchanged.
    settings.UpdateOrdersSequenceType();
    EXPECT_EQ(log_.randomMade, 1);
    settings.GetOrderFor(1);
    EXPECT_EQ(log_.randomMade, 2);
}

TEST_F(GameSettingsOrdersTest, OnlyRandomAndVipKindsHaveAFactory) {
    GameSettings& settings = Load();
    const struct {
        ComplexOrder::OrderKind kind;
        const char* message;
    } cases[] = {
        {ComplexOrder::OrderKind::Predefined, "Missing orders factory for 'Predefined'"},
        {ComplexOrder::OrderKind::Special, "Missing orders factory for 'Special'"},
        {static_cast<ComplexOrder::OrderKind>(7), "Missing orders factory for '7'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            settings.GetCustomersOrderFactory(c.kind);
            ADD_FAILURE() << "no error";
        } catch (const engine::UsageError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(&settings.GetCustomersOrderFactory(ComplexOrder::OrderKind::Vip),
              &settings.VipOrdersFactory());
    EXPECT_EQ(&settings.GetCustomersOrderFactory(ComplexOrder::OrderKind::Random),
              &settings.RandomOrdersFactory());
}

TEST_F(GameSettingsOrdersTest, GameFactoriesFollowTheSavedMode) {
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed);
        Relaunch();
        engine::Application::SetContentPath(ContentFolder().string());
        engine::test::WriteText(
            ContentFolder() / "settings/GameSettings.json",
            std::string(R"({"_useUnlockOrderAsPlayOrder": )") + (fixed ? "true" : "false") + "}");
        GameSettings* settings = GameSettings::Instance();
        ASSERT_NE(settings, nullptr);
        ICustomersOrderFactory& random = settings->RandomOrdersFactory();
        // The fixed sequence factory is also a random factory, so the second cast succeeds in both
        // modes and only the first tells them apart.
        EXPECT_EQ(dynamic_cast<FixedSequenceOrdersFactory*>(&random) != nullptr, fixed);
        EXPECT_NE(dynamic_cast<RandomCustomersOrderFactory*>(&random), nullptr);
        EXPECT_NE(dynamic_cast<VipCustomersOrderFactory*>(&settings->VipOrdersFactory()), nullptr);
    }
}

}  // namespace
