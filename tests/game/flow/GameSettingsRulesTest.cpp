/*
 * Checks the values that the game settings work out from their fields: the VIP schedule and
 * rotation, unlock progress, odds, the daily trash count and item ids. Make() builds a settings
 * object straight from two JSON texts without touching the content folder, and the lookups are
 * then compared with expected results, mostly from a table. Log captures start after Make(), so
 * the warnings counted there come from the lookups and not from reading the fields.
 */
#include "game/flow/GameSettings.h"

#include "framework/core/RemoteConfigUtils.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::LogLevel;

class GameSettingsRulesTest : public engine::test::EngineFixture {
protected:
    // Settings with the given remote-configurable and authored-only fields.
    GameSettings& Make(const std::string& remote, const std::string& authored = "{}") {
        GameSettings& settings = engine::Assets::Create<GameSettings>();
        // The authored fields are a separate table, so they are filled through a reference of
        // their own type; populating the settings object itself reaches the remote-configurable
        // ones.
        GameSettingsAuthoredFields& fields = settings;
        EXPECT_TRUE(engine::Json::Populate(fields, authored, engine::Json::Mode::SavedRecord).ok());
        EXPECT_TRUE(engine::Json::Populate(settings, remote, engine::Json::Mode::Remote).ok());
        return settings;
    }
};

TEST_F(GameSettingsRulesTest, VipScheduleFollowsTheLaunchStartAndThePeriod) {
    const struct {
        int onLaunch;
        int period;
        int level;
        bool vip;
    } cases[] = {
        // Defaults: 2, 5, 8, ...
        {0, 3, 0, false},
        {0, 3, 1, false},
        {0, 3, 2, true},
        {0, 3, 4, false},
        {0, 3, 5, true},
        {0, 3, 8, true},
        // The first levels are all VIP, then one every period counted from the start.
        {1, 3, 0, true},
        {1, 3, 1, false},
        {1, 3, 2, false},
        {1, 3, 3, true},
        {1, 3, 6, true},
        {3, 2, 2, true},
        {3, 2, 3, false},
        {3, 2, 4, true},
        // A negative start keeps that many levels free of VIP.
        {-3, 3, 0, false},
        {-3, 3, 2, false},
        {-3, 3, 3, false},
        {-3, 3, 4, false},
        {-3, 3, 5, true},
        {-3, 3, 8, true},
        // A period below one counts as one.
        {0, 0, 1, true},
        {0, -5, 7, true},
        // Extremes from outside do not overflow.
        {-2147483647 - 1, 3, 5, false},
        {2147483647, 3, 7, true},
    };
    // Beyond the launch levels, the expected VIP levels are those where level - start + 1 divides
    // by the period: start 3 and period 2 give level 4, since 4 - 3 + 1 = 2. With start -3, level
    // 2 gives 6, which also divides by 3, but it is still one of the three free levels. The
    // smallest int is written as a subtraction because its positive digits do not fit an int.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "start " << c.onLaunch << " period " << c.period << " level " << c.level);
        const GameSettings& settings =
            Make(R"({"_vipLevelsOnLaunch": )" + std::to_string(c.onLaunch) +
                 R"(, "_vipLevelPeriod": )" + std::to_string(c.period) + "}");
        EXPECT_EQ(settings.IsVipLevelAvailable(c.level), c.vip);
    }
}

TEST_F(GameSettingsRulesTest, VipRotationStepsAndWraps) {
    const GameSettings& settings = Make(R"({"_vipOrdersCategoriesSequence": [9, 10, 2, 10]})");
    const struct {
        OrdersCategory asked;
        OrdersCategory next;
        OrdersCategory nearest;
    } cases[] = {
        {OrdersCategory::HorrorBurger, OrdersCategory::Brew, OrdersCategory::HorrorBurger},
        // The first place counts for a category held twice.
        {OrdersCategory::Brew, OrdersCategory::Burger, OrdersCategory::Brew},
        {OrdersCategory::Burger, OrdersCategory::Brew, OrdersCategory::Burger},
        {OrdersCategory::Sorting, OrdersCategory::HorrorBurger, OrdersCategory::HorrorBurger},
    };
    // Brew stands at places 1 and 3 of the list, counted from 0; the first one counts, so the next
    // category is Burger at place 2. Sorting is not in the list, and both lookups answer with the
    // first entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.asked));
        EXPECT_EQ(settings.GetNextVipOrderCategory(c.asked), c.next);
        EXPECT_EQ(settings.GetNearestVipOrderCategory(c.asked), c.nearest);
    }
    // The list above cannot show the wrap, because its last entry is found at its earlier place. A
    // single entry is both first and last.
    const GameSettings& single = Make(R"({"_vipOrdersCategoriesSequence": [9]})");
    // The last entry wraps to the first.
    EXPECT_EQ(single.GetNextVipOrderCategory(OrdersCategory::HorrorBurger),
              OrdersCategory::HorrorBurger);
}

TEST_F(GameSettingsRulesTest, EmptyVipRotationKeepsTheCategoryWithAWarning) {
    const GameSettings& settings = Make("{}");
    const engine::LogCapture log;
    EXPECT_EQ(settings.GetNextVipOrderCategory(OrdersCategory::Brew), OrdersCategory::Brew);
    EXPECT_EQ(settings.GetNearestVipOrderCategory(OrdersCategory::Juice), OrdersCategory::Juice);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(GameSettingsRulesTest, UnlockProgressPerLevel) {
    const GameSettings& settings = Make(R"({"_ordersCategoriesUnlockSequence": [
        {"Category": 2, "Levels": 0}, {"Category": 3, "Levels": 4}, {"Category": 3, "Levels": 9},
        {"Category": 12, "Levels": -2}, {"Category": 5, "Levels": 5}]})");
    const struct {
        OrdersCategory category;
        int levels;
        float increase;
    } cases[] = {
        {OrdersCategory::Burger, 0, 0.0f},
        // The first entry of a category counts.
        {OrdersCategory::Juice, 4, 0.25f + 0.0001f},
        {OrdersCategory::Sorting, -2, 0.0f},
        {OrdersCategory::IceCream, 5, 0.2f + 0.0001f},
        {OrdersCategory::Scales, 0, 0.0f},
    };
    // Juice needs 4 levels, so one level adds 1/4 plus 0.0001, and four of them add up to 1.0004;
    // its second entry with 9 is ignored. A negative or absent requirement gives no increase.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        EXPECT_EQ(settings.GetLevelsToUnlockOrderCategory(c.category), c.levels);
        EXPECT_FLOAT_EQ(settings.GetNextOrderCategoryIncrease(c.category), c.increase);
    }
    // From the last entry.
    EXPECT_FLOAT_EQ(settings.GetDefaultOrderCategoryIncrease(), 0.2f + 0.0001f);
}

TEST_F(GameSettingsRulesTest, DefaultIncreaseIsOneWithoutAPositiveLastStep) {
    // Both lists lack a positive step count at the end: one is empty, the other ends in 0 although
    // its first entry has 4. The answer is then 1 instead of a division by zero.
    for (const char* remote : {"{}", R"({"_ordersCategoriesUnlockSequence": [
                                          {"Category": 3, "Levels": 4},
                                          {"Category": 2, "Levels": 0}]})"}) {
        SCOPED_TRACE(remote);
        EXPECT_FLOAT_EQ(Make(remote).GetDefaultOrderCategoryIncrease(), 1.0f);
    }
}

TEST_F(GameSettingsRulesTest, OddsOutsideTheAuthoredArrayAreOne) {
    // Indexed by the category number: 0 and 1 are no categories.
    const GameSettings& settings = Make(R"({"_miniGamesOdds": [0, 0, 0.5, 2, 0]})");
    const struct {
        int category;
        float odds;
    } cases[] = {{2, 0.5f}, {3, 2.0f}, {4, 0.0f}, {5, 1.0f}, {23, 1.0f}, {-1, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_FLOAT_EQ(settings.GetOddsFor(static_cast<OrdersCategory>(c.category)), c.odds);
    }
    // The sum covers the entries held, 0.5 + 2; the default of 1 for other numbers is not added.
    EXPECT_FLOAT_EQ(settings.TotalMiniGamesOdds(), 2.5f);
}

TEST_F(GameSettingsRulesTest, TrashPerDayClampsIntoTheList) {
    const GameSettings& settings = Make("{}", R"({"_nonTargetItemsForDays": [4, 6, 9]})");
    const struct {
        int day;
        int trash;
    } cases[] = {{-2147483647 - 1, 4}, {0, 4}, {1, 4}, {2, 6}, {3, 9}, {4, 9}, {2147483647, 9}};
    // Days count from 1, so day 2 reads the second entry, 6. Earlier days take the first entry and
    // later ones the last; the smallest int is included because subtracting 1 from it would
    // overflow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(settings.GetNonTargetCountFor(c.day), c.trash);
    }
}

TEST_F(GameSettingsRulesTest, TrashPerDayWithoutAListIsZeroWithAWarning) {
    const GameSettings& settings = Make("{}");
    const engine::LogCapture log;
    EXPECT_EQ(settings.GetNonTargetCountFor(1), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(GameSettingsRulesTest, ItemIdsParseOnEveryReadAndBadTextIsNoItem) {
    const GameSettings& settings = Make(R"({
        "_firstSortingItems": ["0123ABCD-0000-4000-8000-00000000BEEF", "not-a-guid", ""],
        "_firstIceCreamSyrup": "00000000-0000-4000-8000-000000000001",
        "_firstSpoiledSortingItem": "{00000000-0000-4000-8000-000000000001}"})");
    const engine::LogCapture log;
    const struct {
        int index;
        const char* id;
        std::size_t warnings;
    } cases[] = {
        {0, "0123abcd-0000-4000-8000-00000000beef", 0},
        {1, "00000000-0000-0000-0000-000000000000", 1},
        {2, "00000000-0000-0000-0000-000000000000", 0},
        {3, "00000000-0000-0000-0000-000000000000", 0},
        {-1, "00000000-0000-0000-0000-000000000000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // One capture spans the whole table, so each case is measured as a difference. The
        // malformed text at index 1 warns when read, whereas the indexes 3 and -1 outside the list
        // give an empty id silently.
        const std::size_t before = log.Count(LogLevel::Warning);
        EXPECT_EQ(settings.FirstSortingItem(c.index).ToString(), c.id);
        EXPECT_EQ(log.Count(LogLevel::Warning) - before, c.warnings);
    }
    EXPECT_EQ(settings.FirstIceCreamSyrup().ToString(), "00000000-0000-4000-8000-000000000001");
    // An id in braces is not accepted, and a field absent from the text reads as empty too.
    EXPECT_TRUE(settings.FirstSpoiledSortingItem().isEmpty());
    EXPECT_TRUE(settings.FirstScalesItem().isEmpty());
}

}  // namespace
