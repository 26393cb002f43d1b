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

class GameSettingsLimitsTest : public engine::test::EngineFixture {
protected:
    // The member's value as compact JSON text.
    static std::string ValueOf(const GameSettings& settings, const std::string& key) {
        return engine::Json::Dump(engine::Json::ToJson(settings).at(key));
    }
};

// Each value outside its range is clamped after the remote text is applied, with one warning
// that names the key and the value used.
TEST_F(GameSettingsLimitsTest, OutOfRangeRemoteValuesAreClampedWithOneWarningEach) {
    const struct {
        const char* key;
        const char* remote;
        const char* used;
        // The value the warning names, when it differs: a list names its corrected entry.
        const char* logged = nullptr;
    } cases[] = {
        // Money can neither start in debt nor be taken by a reward, nor overflow one.
        {"_startingMoney", "-1000", "0"},
        {"_resultMoneyMultiplier", "-3", "1"},
        {"_resultMoneyMultiplier", "1000000", "10"},
        {"_resultMoneyReward", "2000000000", "1000000"},
        {"_firstLevelMoneyReward", "-300", "0"},
        {"_resultMoneyRewardTip", "-10", "0"},
        {"_itemsCategoryPrices", R"([{"Category":0,"StartingPrice":-50,"PriceIncrement":10}])",
         R"([{"Category":0,"StartingPrice":0,"PriceIncrement":10}])", "0"},
        // Counts that size what a table spawns; a reversed range is put in order.
        {"_sortingItemsMultiplier", R"({"x":100000,"y":1000000})", R"({"x":6,"y":6})"},
        {"_sortingItemsMultiplier", R"({"x":5,"y":2})", R"({"x":2,"y":5})"},
        {"_boxesInRandomOrder", R"({"x":0,"y":100})", R"({"x":1,"y":4})"},
        {"_mainTargetsInComplex", R"({"x":-2,"y":50})", R"({"x":1,"y":6})"},
        {"_sortingMultiplicationForTwo", R"({"x":10,"y":5000})", R"({"x":10,"y":20})"},
        {"_insectsSortingCount", R"({"x":-1,"y":3})", R"({"x":0,"y":3})"},
        {"_juiceItemsInType", R"({"x":0,"y":0})", R"({"x":1,"y":1})"},
        {"_drinksMultiplication", R"({"x":1,"y":99})", R"({"x":1,"y":6})"},
        {"_candyShovelTotal", "1000000", "60"},
        {"_totalItemsOnScalesTable", "0", "2"},
        {"_trashRoomItems", "500", "10"},
        {"_burgerRandomItems", "-4", "0"},
        {"_emojiPositiveCount", "2147483647", "10"},
        // Periods divide; chances, weights and measures keep their sense.
        {"_vipLevelPeriod", "0", "1"},
        {"_itemsShopPeriod", "-2", "0"},
        {"_icedDrinkOdds", "1.5", "1.0"},
        {"_twoBoxesIceCreamOdds", "-0.5", "0.0"},
        {"_iceCreamTrashWeight", "-1", "0.0"},
        {"_minWeightCoef", "0", "0.1"},
        {"_magnetRadius", "-0.3", "0.0"},
        {"_miniGamesOdds", "[1,-2]", "[1.0,0.0]", "0.0"},
        {"_itemsSizeRange", R"({"x":-1,"y":100})", R"({"x":0.1,"y":3.0})"},
        {"_targetWeightRange", R"({"x":-5,"y":8})", R"({"x":0.0,"y":8.0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.remote);
        GameSettings& settings = engine::Assets::Create<GameSettings>();
        const engine::LogCapture log;
        PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(
            settings, "{\"" + std::string(c.key) + "\": " + c.remote + "}");
        EXPECT_EQ(ValueOf(settings, c.key), c.used);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.lines()[0].text.find(c.key), std::string::npos) << log.lines()[0].text;
        const std::string logged = std::string(c.logged != nullptr ? c.logged : c.used) + " used";
        EXPECT_NE(log.lines()[0].text.find(logged), std::string::npos) << log.lines()[0].text;
    }
}

TEST_F(GameSettingsLimitsTest, DefaultsAndTheEndsOfTheRangesReadWithoutAWarning) {
    GameSettings& settings = engine::Assets::Create<GameSettings>();
    const std::string defaults = engine::Json::Write(settings);
    const engine::LogCapture log;
    // As an asset: the remote text may not empty the two required lists the defaults leave empty.
    ASSERT_TRUE(engine::Json::Populate(settings, defaults, engine::Json::Mode::SavedRecord).ok());
    PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(settings, R"({
        "_startingMoney": 0, "_resultMoneyMultiplier": 10, "_resultMoneyReward": 1000000,
        "_sortingItemsMultiplier": {"x": 6, "y": 6}, "_boxesInRandomOrder": {"x": 1, "y": 4},
        "_mainTargetsInComplex": {"x": 6, "y": 6}, "_minWeightCoef": 0.1, "_icedDrinkOdds": 1,
        "_noMetaGameFor": 100000, "_vipLevelsOnLaunch": -3, "_burgerMaxItemsTotal": 0})");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(engine::Json::Write(engine::Assets::Create<GameSettings>()), defaults);
    EXPECT_EQ(settings.SortingItemsMultiplier(), (engine::Vector2Int{6, 6}));
    EXPECT_EQ(settings.ResultMoneyMultiplier(), 10);
    EXPECT_EQ(settings.VipLevelsOnLaunch(), -3);
}

// The keys before a failing one stay applied, and they are clamped like a whole text's.
TEST_F(GameSettingsLimitsTest, PartlyAppliedRemoteTextIsClampedToo) {
    GameSettings& settings = engine::Assets::Create<GameSettings>();
    const engine::LogCapture log;
    PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(
        settings, R"({"_startingMoney": -1000, "_sortingItemsMultiplier": {"x": 1, "y": 99999},
                      "_candyShovelTotal": "many", "_resultMoneyMultiplier": -3})");
    EXPECT_EQ(settings.StartingMoney(), 0);
    EXPECT_EQ(settings.SortingItemsMultiplier(), (engine::Vector2Int{1, 6}));
    EXPECT_EQ(settings.CandyShovelTotal(), 30);
    EXPECT_EQ(settings.ResultMoneyMultiplier(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to apply remote config. See details below."));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

}  // namespace
