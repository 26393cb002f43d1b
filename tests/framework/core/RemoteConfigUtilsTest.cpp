/*
 * Checks how a remote JSON text is laid over an object that already holds authored values. A call
 * first asks the object's operating mode, if it has one, then parses the text and applies its keys
 * one after another to the members in the object's table. Keys applied before a failure stay
 * applied, and the object's after-read hook still runs. The tests compare the resulting members
 * and the captured log lines, which are empty on success or when nothing is to be applied.
 */
#include "framework/core/RemoteConfigUtils.h"

#include "framework/core/IRemoteConfigOperatingMode.h"
#include "framework/core/RemoteConfigOperatingMode.h"

#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace PlexaTools::test {
namespace {

/// A price row nested in the tuning.
struct PriceRow {
    int Category = 0;
    int StartingPrice = 0;

    VENDEL_MEMBERS(PriceRow, VENDEL_MEMBER(Category), VENDEL_MEMBER(StartingPrice));
};

/// Tuning shaped like the game's: marked private fields, plus a run-time switch kept out of the
/// member table so no remote text can reach it.
class Tuning : public IRemoteConfigOperatingMode {
public:
    RemoteConfigOperatingMode OperatingMode() const override { return _remoteConfigOperatingMode; }

    // Starts as Build, the mode in which texts are applied, so only the operating mode test has to
    // set it.
    RemoteConfigOperatingMode _remoteConfigOperatingMode = RemoteConfigOperatingMode::Build;
    int _startingMoney = 100;
    float _tipChance = 0.5f;
    std::vector<int> _shopLevels{3, 6, 9};
    PriceRow _price{2, 40};
    engine::Vector3 _cameraShift{1.0f, 2.0f, 3.0f};
    std::string _title = "shop";
    bool _showDeveloperPanel = false;

private:
    VENDEL_MEMBERS(Tuning, VENDEL_MEMBER(_startingMoney), VENDEL_MEMBER(_tipChance),
                   VENDEL_MEMBER(_shopLevels), VENDEL_MEMBER(_price), VENDEL_MEMBER(_cameraShift),
                   VENDEL_MEMBER(_title));
};

/// A configuration without an operating mode.
struct PlainTuning {
    int _speed = 1;

    VENDEL_MEMBERS(PlainTuning, VENDEL_MEMBER(_speed));
};

/// A configuration that checks itself after reading: a negative speed reads as 0.
struct CheckedTuning {
    int _speed = 1;
    int _lanes = 2;

    // Runs after a failed read as well as after a whole one, so a speed of -5 never stays in the
    // object.
    void OnAfterRead() { _speed = std::max(_speed, 0); }

    VENDEL_MEMBERS(CheckedTuning, VENDEL_MEMBER(_speed), VENDEL_MEMBER(_lanes));
};

// The first of the two error lines logged for a text that cannot be applied; the second carries
// the details.
constexpr const char* FailureLine = "Failed to apply remote config. See details below.";

// The tuning's members as one text, to compare whole states.
std::string Dump(const Tuning& tuning) {
    // The JSON holds only members from the table, so the panel switch is added by hand. Without
    // it, a text that reached the switch would go unnoticed in the comparison.
    return engine::Json::Write(tuning) + (tuning._showDeveloperPanel ? " panel" : "");
}

TEST(RemoteConfigUtilsTest, ValidTextsApplyTheirKeysOnly) {
    struct Case {
        const char* name;
        const char* json;
        std::function<void(Tuning&)> expectedChange;  // applied to the authored tuning
    };
    // A nested record and a value type differ in what happens to omitted parts.
    // {"StartingPrice":55} leaves Category at 2, while {"x":4} over (1, 2, 3) gives (4, 0, 0), not
    // (4, 2, 3). Lists are never merged: [1,2] replaces all three old levels.
    const Case cases[] = {
        {"scalars", R"({"_startingMoney":250,"_title":"mall"})",
         [](Tuning& t) {
             t._startingMoney = 250;
             t._title = "mall";
         }},
        {"list replaced whole", R"({"_shopLevels":[1,2]})",
         [](Tuning& t) {
             t._shopLevels = {1, 2};
         }},
        {"empty list empties", R"({"_shopLevels":[]})", [](Tuning& t) { t._shopLevels.clear(); }},
        {"nested record keeps what the text omits", R"({"_price":{"StartingPrice":55}})",
         [](Tuning& t) { t._price.StartingPrice = 55; }},
        {"value type rebuilt", R"({"_cameraShift":{"x":4}})",
         [](Tuning& t) {
             t._cameraShift = {4.0f, 0.0f, 0.0f};
         }},
        {"keys in another case", R"({"_STARTINGMONEY":7,"_TipChance":1})",
         [](Tuning& t) {
             t._startingMoney = 7;
             t._tipChance = 1.0f;
         }},
        {"last of a repeated key wins", R"({"_startingMoney":1,"_startingMoney":2})",
         [](Tuning& t) { t._startingMoney = 2; }},
        {"unknown key", R"({"_unknown":5})", [](Tuning&) {}},
        {"unmarked members unreachable in any case",
         R"({"_showDeveloperPanel":true,"_SHOWDEVELOPERPANEL":true,"_remoteConfigOperatingMode":0})",
         [](Tuning&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tuning tuning;
        // A second authored tuning with only the expected change made to it, so the comparison
        // also catches members that should not have moved.
        Tuning expected;
        c.expectedChange(expected);
        const engine::LogCapture capture;
        RemoteConfigUtils::ApplyRemoteConfig(tuning, c.json);
        EXPECT_EQ(Dump(tuning), Dump(expected));
        EXPECT_EQ(tuning._remoteConfigOperatingMode, RemoteConfigOperatingMode::Build);
        // Unknown and unreachable keys are skipped without a log line, so a text may carry keys
        // this object does not have.
        EXPECT_TRUE(capture.lines().empty());
    }
}

TEST(RemoteConfigUtilsTest, BadTextIsLoggedAndKeepsWhatWasApplied) {
    struct Case {
        const char* name;
        const char* json;
        int expectedMoney;
        float expectedTip;
        std::vector<int> expectedLevels;
    };
    // Keys apply in the order of the text, so a wrong type at the third key leaves the first two
    // in place: money 5 and tip 0.25. A list is replaced only once all of it has been read;
    // [1,"x"] leaves 3, 6, 9 rather than a lone 1. The malformed text applies nothing although its
    // first key is complete, so syntax is checked before any member changes.
    const Case cases[] = {
        {"wrong type at the third key",
         R"({"_startingMoney":5,"_tipChance":0.25,"_title":3})",
         5,
         0.25f,
         {3, 6, 9}},
        {"bad list element", R"({"_startingMoney":5,"_shopLevels":[1,"x"]})", 5, 0.5f, {3, 6, 9}},
        {"malformed", R"({"_startingMoney":5,)", 100, 0.5f, {3, 6, 9}},
        {"not an object", "[1]", 100, 0.5f, {3, 6, 9}},
        {"white space", "  ", 100, 0.5f, {3, 6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tuning tuning;
        const engine::LogCapture capture;
        RemoteConfigUtils::ApplyRemoteConfig(tuning, c.json);
        EXPECT_EQ(tuning._startingMoney, c.expectedMoney);
        EXPECT_EQ(tuning._tipChance, c.expectedTip);
        EXPECT_EQ(tuning._shopLevels, c.expectedLevels);
        EXPECT_EQ(tuning._title, "shop");
        // An assertion that stops the test, because the lines below index into the captured log.
        ASSERT_EQ(capture.lines().size(), 2u);
        EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(capture.lines()[0].text, FailureLine);
        EXPECT_EQ(capture.lines()[1].level, engine::LogLevel::Error);
    }
}

TEST(RemoteConfigUtilsTest, OperatingModeWithoutBuildOrEmptyTextChangesNothing) {
    struct Case {
        const char* name;
        RemoteConfigOperatingMode mode;
        const char* json;
        int expectedMoney;
    };
    // The mode counts as a set of flags: Build together with Editor still applies the text.
    // "Editor with a bad text" must stay silent, so the mode is decided before any parse error can
    // be reported. An empty text is skipped quietly too, unlike the white space in the test above,
    // which is an error.
    const Case cases[] = {
        {"None", RemoteConfigOperatingMode::None, R"({"_startingMoney":5})", 100},
        {"Editor", RemoteConfigOperatingMode::Editor, R"({"_startingMoney":5})", 100},
        {"Editor with a bad text", RemoteConfigOperatingMode::Editor, "{", 100},
        {"Build", RemoteConfigOperatingMode::Build, R"({"_startingMoney":5})", 5},
        {"Build and Editor", RemoteConfigOperatingMode::Build | RemoteConfigOperatingMode::Editor,
         R"({"_startingMoney":5})", 5},
        {"empty text", RemoteConfigOperatingMode::Build, "", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tuning tuning;
        tuning._remoteConfigOperatingMode = c.mode;
        const engine::LogCapture capture;
        RemoteConfigUtils::ApplyRemoteConfig(tuning, c.json);
        EXPECT_EQ(tuning._startingMoney, c.expectedMoney);
        EXPECT_TRUE(capture.lines().empty());
    }
}

// The keys before a failing one stay applied, so they must not escape the record's own checks.
TEST(RemoteConfigUtilsTest, AfterReadingHookChecksWholeAndPartlyAppliedTexts) {
    const struct {
        const char* name;
        const char* json;
        int expectedSpeed;
        int expectedLanes;
    } cases[] = {
        {"whole text", R"({"_speed":-5,"_lanes":3})", 0, 3},
        {"failing after the bad value", R"({"_speed":-5,"_lanes":"x"})", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Speed starts at 1, so an expected 0 proves two things: -5 was applied, and the hook then
        // raised it. Had the key been dropped, the speed would still be 1.
        CheckedTuning tuning;
        const engine::LogCapture capture;
        RemoteConfigUtils::ApplyRemoteConfig(tuning, c.json);
        EXPECT_EQ(tuning._speed, c.expectedSpeed);
        EXPECT_EQ(tuning._lanes, c.expectedLanes);
    }
}

TEST(RemoteConfigUtilsTest, ObjectWithoutOperatingModeIsAlwaysPopulated) {
    PlainTuning tuning;
    // With no mode to ask, there is nothing that could hold the text back. The key also matches in
    // another case.
    RemoteConfigUtils::ApplyRemoteConfig(tuning, R"({"_SPEED":4})");
    EXPECT_EQ(tuning._speed, 4);
}

}  // namespace
}  // namespace PlexaTools::test
