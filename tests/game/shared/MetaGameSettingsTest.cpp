/*
 * Checks the settings that place map objects in a progression and price their stages. Steps are
 * lists of object ids, and a lookup derived from them gives each id its step and a running index.
 * That index then selects a price row, whose multiplier is raised to the distance from the row's
 * first index. The tests also cover the fallbacks for incomplete tables and the loading of new
 * values over existing ones, after which the lookup must match the new steps.
 */
#include "game/metagame/data/MetaGameSettings.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvi::MetaGame::V2 {
namespace {

using Row = MetaGameSettings::PriceProgressionStep;
using Step = MetaGameSettings::ProgressionStep;

// Leaves the price table empty, so a test built on it exercises only the steps and the lookup.
MetaGameSettings WithSteps(std::vector<std::vector<std::string>> steps) {
    std::vector<Step> list;
    for (auto& ids : steps) {
        list.emplace_back(std::move(ids));
    }
    return MetaGameSettings(std::move(list), {});
}

MetaGameSettings WithPrices(std::vector<Row> rows) {
    return MetaGameSettings({}, std::move(rows));
}

TEST(MetaGameSettingsTest, NewSettingsHaveTheAdvertDefaults) {
    const MetaGameSettings settings;
    EXPECT_EQ(settings.AdsReward(), 200);
    EXPECT_EQ(settings.AdsCooldown(), 120);
    EXPECT_TRUE(settings.ProgressionSteps().empty());
}

// The index does not restart with a step: "c" is first in its own step but third overall, so it
// gets index 2 and step 1. Unknown and empty ids give -1 for both.
TEST(MetaGameSettingsTest, RunningIndexCountsOnAcrossSteps) {
    const MetaGameSettings settings = WithSteps({{"a", "b"}, {"c"}});
    struct Case {
        const char* id;
        int index;
        int step;
    };
    const Case cases[] = {{"a", 0, 0}, {"b", 1, 0}, {"c", 2, 1}, {"unknown", -1, -1}, {"", -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(settings.GetObjectProgressionIndex(c.id), c.index);
        EXPECT_EQ(settings.GetObjectProgressionStep(c.id), c.step);
    }
}

TEST(MetaGameSettingsTest, IdListedTwiceKeepsItsFirstPlaceAndSaysSo) {
    // The capture has to exist before the first lookup, because the warning about the repeated id
    // is counted below.
    engine::LogCapture log;
    const MetaGameSettings settings = WithSteps({{"a", "b"}, {"a", "c"}});
    EXPECT_EQ(settings.GetObjectProgressionStep("a"), 0);
    EXPECT_EQ(settings.GetObjectProgressionIndex("a"), 0);
    // The repeat takes no index, so later objects stay consecutive.
    EXPECT_EQ(settings.GetObjectProgressionIndex("c"), 2);
    EXPECT_EQ(settings.GetObjectProgressionStep("c"), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "'a'"), 1u);

    // The lookup is built once: asking again logs nothing more.
    settings.GetObjectProgressionStep("b");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

// The last row whose start is not beyond the index applies, and the exponent is the index minus
// that start. Index 6 uses the row starting at 4, so 1000 is multiplied by 1.1 twice. The position
// picks price and multiplier together and is clamped to the list, so 7 becomes 1 and -3 becomes 0.
TEST(MetaGameSettingsTest, StagePriceFollowsTheTable) {
    const MetaGameSettings settings =
        WithPrices({Row(0, {100, 200}, {1.5f, 1.2f}), Row(4, {1000}, {1.1f})});
    struct Case {
        int index;
        int position;
        int price;
    };
    const Case cases[] = {
        {0, 0, 100},    // first row, no growth
        {2, 1, 290},    // 200 x 1.2^2 = 288
        {3, 0, 340},    // 100 x 1.5^3 = 337.5, a half goes up
        {2, 7, 290},    // position clamped to the last price
        {6, 0, 1210},   // second row: 1000 x 1.1^2
        {4, -3, 1000},  // negative position clamped to the first
        {-1, 0, 100},   // before every row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << "/" << c.position);
        EXPECT_EQ(settings.GetObjectStagePrice(c.index, c.position), c.price);
    }
}

// The result goes to the nearest multiple of five: 337.4 is 2.4 above 335 and 2.6 below 340, so it
// drops. A small value can therefore round to a price of 0, as 2.4 does.
TEST(MetaGameSettingsTest, PricesRoundToFiveWithHalvesUp) {
    struct Case {
        float multiplier;
        int price;
    };
    const Case cases[] = {{337.5f, 340}, {337.4f, 335}, {2.4f, 0}, {2.5f, 5}, {7.4f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        // Price 1 grown once by the multiplier makes v the multiplier itself.
        EXPECT_EQ(WithPrices({Row(0, {1}, {c.multiplier})}).GetObjectStagePrice(1, 0), c.price);
    }
}

// Without a usable row the price is 100 whatever the position. The row starting at 2 with price
// 500 shows that this 100 does not come from the table.
TEST(MetaGameSettingsTest, RowsThatDoNotApplyGiveTheBasePrice) {
    EXPECT_EQ(WithPrices({}).GetObjectStagePrice(0, 0), 100);
    EXPECT_EQ(WithPrices({}).GetObjectStagePrice(9, 3), 100);
    EXPECT_EQ(WithPrices({Row(2, {500}, {2.0f})}).GetObjectStagePrice(1, 0), 100);
    // An unsorted table stops at the first row beyond the index.
    EXPECT_EQ(WithPrices({Row(0, {10}, {1.0f}), Row(5, {50}, {1.0f}), Row(1, {20}, {1.0f})})
                  .GetObjectStagePrice(3, 0),
              10);
}

// A missing price counts as 100 and growth still applies, so index 2 gives 100 x 2^2 = 400. A
// missing multiplier counts as 1, which leaves 30 unchanged.
TEST(MetaGameSettingsTest, EmptyPriceListsFallBackWithALogLine) {
    struct Case {
        const char* name;
        Row row;
        int price;
        const char* logged;
    };
    const Case cases[] = {
        {"no prices", Row(0, {}, {2.0f}), 400, "no prices"},
        {"no multipliers", Row(0, {30}, {}), 30, "no multipliers"},
        {"neither", Row(0, {}, {}), 100, "no prices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop, so a warning from one row cannot satisfy the check of the next.
        engine::LogCapture log;
        EXPECT_EQ(WithPrices({c.row}).GetObjectStagePrice(2, 0), c.price);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
    }
}

TEST(MetaGameSettingsTest, HugeGrowthIsHeldInRange) {
    engine::LogCapture log;
    // 1000 x 10^40 fits neither an int nor a float. The price must end near the top of the int
    // range and still be a multiple of five.
    const int price = WithPrices({Row(0, {1000}, {10.0f})}).GetObjectStagePrice(40, 0);
    EXPECT_GT(price, 2'000'000'000);
    EXPECT_EQ(price % 5, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "out of range"));
}

TEST(MetaGameSettingsTest, ReadsFromRemoteTextAndRebuildsTheLookup) {
    MetaGameSettings settings = WithSteps({{"old"}});
    // This lookup comes first on purpose: it makes the settings build their index from the old
    // steps, which the load below has to discard.
    ASSERT_EQ(settings.GetObjectProgressionIndex("old"), 0);

    const char* text = R"({"_progressionSteps":[{"_objectIds":["x","y"]},{"_objectIds":["z"]}],
        "_adsReward":50,"_priceProgression":[{"_progressionStepIdx":0,"_prices":[10,20],
        "_multipliers":[2.0,1.0]}],"ProgressionSteps":"ignored"})";
    // The text leaves out _adsCooldown, which must keep its 120, and carries an extra
    // ProgressionSteps key of the wrong type, which must not make the load fail.
    ASSERT_TRUE(engine::Json::Populate(settings, text, engine::Json::Mode::Remote).ok());

    EXPECT_EQ(settings.AdsReward(), 50);
    EXPECT_EQ(settings.AdsCooldown(), 120);
    ASSERT_EQ(settings.ProgressionSteps().size(), 2u);
    EXPECT_EQ(settings.ProgressionSteps()[1].ObjectIds(), std::vector<std::string>{"z"});
    EXPECT_EQ(settings.GetObjectProgressionIndex("old"), -1);
    EXPECT_EQ(settings.GetObjectProgressionIndex("z"), 2);
    // Index 2 on the new row gives 10 x 2.0^2 = 40, so the loaded prices are in use as well.
    EXPECT_EQ(settings.GetObjectStagePrice(2, 0), 40);

    EXPECT_EQ(engine::Json::Write(settings),
              R"({"_progressionSteps":[{"_objectIds":["x","y"]},{"_objectIds":["z"]}],)"
              R"("_adsReward":50,"_adsCooldown":120,"_priceProgression":[{"_progressionStepIdx":0,)"
              R"("_prices":[10,20],"_multipliers":[2.0,1.0]}]})");
}

}  // namespace
}  // namespace Quorvi::MetaGame::V2
