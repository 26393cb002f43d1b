/*
 * Checks how the game settings are loaded from their two files and how a remote configuration text
 * changes them afterwards. Load() writes the texts and asks for the shared instance, which takes
 * the remote-configurable fields from one file and the authored-only fields from the other.
 * ApplyRemoteConfig() then works on that object in place, and the tests compare getters, the
 * written JSON and the captured log. A test that loads more than once has to call Restart() in
 * between, because a loaded instance is handed out again without reading the files.
 */
#include "game/flow/GameSettings.h"

#include "framework/core/RemoteConfigUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "tests/engine/TestFiles.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// Written out by hand on purpose: the member table must not be its own reference.
const std::set<std::string> RemoteKeys = {
    "_bannerEnabled",
    "_tweenSafeMode",
    "_inputModuleType",
    "_magnetRadius",
    "_isUnlockScreenEnabled",
    "_isCashBoxEnabled",
    "_mainTargetsInComplex",
    "_showRateUsAfterLevel",
    "_isEmojiEnabled",
    "_multyPositiveEmojiEnabled",
    "_emojiPositiveCount",
    "_isLiquidsEnabled",
    "_isRealisticLiquids",
    "_isIceTrashEnabled",
    "_isInsectsEnabled",
    "_isSpidersEnabled",
    "_useUnlockOrderAsPlayOrder",
    "_ordersCategoriesUnlockSequence",
    "_miniGamesOdds",
    "_vipOrdersCategoriesSequence",
    "_freeVipLevels",
    "_vipLevelsOnLaunch",
    "_vipLevelPeriod",
    "_freeVipOnDecline",
    "_noMetaGameFor",
    "_metaGamePeriod",
    "_itemsShopPeriod",
    "_boxesInRandomOrder",
    "_sortingItemsMultiplier",
    "_twoBoxesIceCreamOdds",
    "_iceCreamInsectsWeight",
    "_iceCreamTrashWeight",
    "_iceCreamSweetsWeight",
    "_firstIceCreamSyrup",
    "_firstIceCreamLevels",
    "_burgerMaxItemsTotal",
    "_burgerRandomItems",
    "_trashBurgerMaxItemsTotal",
    "_trashBurgerRandomItems",
    "_brewRandomItems",
    "_brewRandomElixirs",
    "_brewMaxItemsTotal",
    "_brewItemsInType",
    "_easeFirstBrew",
    "_juiceRandomItems",
    "_juiceItemsInType",
    "_juiceMaxItemsTotal",
    "_drinksTypes",
    "_drinksMultiplication",
    "_icedDrinkOdds",
    "_sortingMultiplicationForTwo",
    "_sortingMultiplicationForThree",
    "_sortingMultiplicationForFour",
    "_maxSortingGrab",
    "_spoiledVariantOdds",
    "_insectsSortingCount",
    "_firstSortingItems",
    "_firstSpoiledSortingItem",
    "_firstSortingLevels",
    "_maxWeight",
    "_minWeightCoef",
    "_maxWeightDrawback",
    "_targetWeightRange",
    "_itemsSizeRange",
    "_totalItemsOnScalesTable",
    "_firstScalesItem",
    "_refrigeratorCompensateDropY",
    "_firstRefrigeratorType",
    "_trashRoomItems",
    "_candyShovelTotal",
    "_startingMoney",
    "_firstLevelMoneyReward",
    "_resultMoneyReward",
    "_resultMoneyRewardTip",
    "_resultMoneyMultiplier",
    "_itemsCategoryPrices",
    "_metaGameSettings",
};

// Collects the top-level names only. A set ignores their order, and comparing two sets for
// equality catches both missing and additional keys.
std::set<std::string> KeysOf(const engine::Json::Tree& object) {
    std::set<std::string> keys;
    for (const auto& [key, unused] : object.items()) {
        (void)unused;
        keys.insert(key);
    }
    return keys;
}

// Points into the source tree and not into the test's content folder, so the tests read the files
// that ship with the game.
std::filesystem::path ShippedSettings(const std::string& name) {
    return std::filesystem::path(VENDEL_SOURCE_DIR) / "content/settings" / (name + ".json");
}

class GameSettingsTest : public PlexaTools::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        std::filesystem::create_directories(ContentFolder() / "settings");
        engine::Application::SetContentPath(ContentFolder().string());
    }

    // A new launch: the engine forgets the content folder and every loaded asset.
    void Restart() {
        // The path is set again at once, because the relaunch clears it and the next Load() needs
        // it to find the files.
        Relaunch();
        engine::Application::SetContentPath(ContentFolder().string());
    }

    void WriteSettings(const std::string& name, const std::string& text) {
        engine::test::WriteText(ContentFolder() / ("settings/" + name + ".json"), text);
    }

    // A settings asset as the loader makes it, from the two texts.
    GameSettings& Load(const std::string& remoteFields, const std::string& authored = "") {
        WriteSettings("GameSettings", remoteFields);
        // Without authored text no file is written, which lets a test load the settings with that
        // file absent.
        if (!authored.empty()) {
            WriteSettings("GameSettingsAuthored", authored);
        }
        GameSettings* settings = GameSettings::Instance();
        EXPECT_NE(settings, nullptr);
        return *settings;
    }
};

TEST_F(GameSettingsTest, ShippedJsonHoldsExactlyTheRemoteKeysAndReadsCleanly) {
    const std::string text = engine::test::ReadText(ShippedSettings("GameSettings"));
    const engine::Result<engine::Json::Tree> shipped = engine::Json::Parse(text);
    ASSERT_TRUE(shipped.ok()) << shipped.error();
    // Three sources must agree: the handwritten set, the shipped file and the names the object
    // writes. A remote field added to the settings therefore has to be added to the file and to
    // the set as well.
    EXPECT_EQ(KeysOf(shipped.value()), RemoteKeys);

    // The member table is the remote key set; the shipped values are the content's tuning and
    // read without a warning.
    const GameSettings& defaults = engine::Assets::Create<GameSettings>();
    EXPECT_EQ(KeysOf(engine::Json::ToJson(defaults)), RemoteKeys);
    GameSettings& read = engine::Assets::Create<GameSettings>();
    const engine::LogCapture log;
    ASSERT_TRUE(
        engine::Json::FromJson(read, shipped.value(), engine::Json::Mode::SavedRecord).ok());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameSettingsTest, ShippedAudioLibraryNamesTheNineClips) {
    const engine::Result<engine::Json::Tree> shipped =
        engine::Json::Parse(engine::test::ReadText(ShippedSettings("VendelAudioLibrary")));
    ASSERT_TRUE(shipped.ok()) << shipped.error();
    const std::set<std::string> clips = {"_mainMusic",   "_successPurchase", "_itemGrab",
                                         "_itemRelease", "_wrongItem",       "_targetCompleted",
                                         "_cheers",      "_goToCashBox",     "_cashBoxMoneyTap"};
    EXPECT_EQ(KeysOf(shipped.value()), clips);
}

TEST_F(GameSettingsTest, LoaderReadsAuthoredFieldsFromTheirOwnFileOnly) {
    // Each file sets only its own table: the other's keys are ignored in it.
    GameSettings& settings = Load(R"({"_startingMoney": 5, "_customersQueueLength": 9})",
                                  R"({"_customersQueueLength": 4, "_nonTargetItemsForDays": [7, 8],
                                      "_loadCheatSettings": true, "_startingMoney": 6,
                                      "_totalPrice": {"x": 10, "y": 20}})");
    EXPECT_EQ(settings.name(), "GameSettings");
    // Each disputed key appears in both files with different values: the money is 5 against 6 and
    // the queue length 9 against 4. The value from the file that owns the field wins, whichever
    // file is read last.
    EXPECT_EQ(settings.StartingMoney(), 5);
    EXPECT_EQ(settings.CustomersQueueLength(), 4);
    EXPECT_EQ(std::vector<int>(settings.NonTargetItemsForDays().begin(),
                               settings.NonTargetItemsForDays().end()),
              (std::vector<int>{7, 8}));
    EXPECT_TRUE(settings.LoadCheatSettings());
    EXPECT_EQ(settings.TotalPrice(), (engine::Vector2Int{10, 20}));
    EXPECT_EQ(GameSettings::Instance(), &settings);
}

TEST_F(GameSettingsTest, LoaderWithoutAuthoredFileKeepsTheirDefaults) {
    GameSettings& settings = Load("{}");
    EXPECT_EQ(settings.CustomersWithinOneDay(), 3);
    EXPECT_EQ(settings.CustomersQueueLength(), 3);
    EXPECT_EQ(settings.MinItemsCountForDays(), 60);
    // This default matters to the remote tests below: with mode 0 or 2 ApplyRemoteConfig() leaves
    // the settings unchanged.
    EXPECT_EQ(settings.OperatingMode(), PlexaTools::RemoteConfigOperatingMode::Build);
    EXPECT_FALSE(settings.LoadCheatSettings());
}

TEST_F(GameSettingsTest, UnreadableFileLoadsNothingAndLogsOneErrorNamingIt) {
    const struct {
        const char* remoteFields;
        const char* authored;
        const char* named;
    } cases[] = {
        {R"({"_startingMoney": )", "", "'GameSettings'"},
        {"{}", R"({"_customersWithinOneDay": "three"})", "'GameSettingsAuthored'"},
    };
    // The first text is cut off and cannot be parsed; the second is valid JSON with text where a
    // number belongs. Either way no settings object results, and the error names the file at
    // fault.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        Restart();
        // Clears away an authored file that would otherwise add a second input to the first case;
        // removing an absent file is not an error.
        std::filesystem::remove(ContentFolder() / "settings/GameSettingsAuthored.json");
        WriteSettings("GameSettings", c.remoteFields);
        if (*c.authored != '\0') {
            WriteSettings("GameSettingsAuthored", c.authored);
        }
        const engine::LogCapture log;
        EXPECT_EQ(GameSettings::Instance(), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.named));
    }
}

TEST_F(GameSettingsTest, RemoteConfigOverwritesMarkedFieldsOfEveryForm) {
    GameSettings& settings = Load("{}");
    const engine::LogCapture log;
    PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(settings, R"({
        "_bannerEnabled": true, "_inputModuleType": 1, "_magnetRadius": 0.75,
        "_drinksTypes": {"x": 3, "y": 4}, "_itemsSizeRange": {"x": 0.5, "y": 2},
        "_ordersCategoriesUnlockSequence": [{"Category": 12, "Levels": 4}],
        "_vipOrdersCategoriesSequence": [9, 10], "_firstIceCreamLevels": [2, 4],
        "_firstSortingLevels": [{"Setup": 3, "Category": 2}],
        "_firstScalesItem": "0123abcd-0000-4000-8000-00000000beef",
        "_itemsCategoryPrices": [{"Category": 6, "StartingPrice": 50, "PriceIncrement": 25}],
        "_firstRefrigeratorType": 2, "_STARTINGMONEY": 7})");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(settings.IsBannerEnabled());
    // Enum fields arrive as numbers and are matched by value, for example 1 to Tap here and 12 to
    // Sorting in the unlock sequence.
    EXPECT_EQ(settings.InputModuleType(), InputModuleType::Tap);
    EXPECT_FLOAT_EQ(settings.MagnetRadius(), 0.75f);
    EXPECT_EQ(settings.DrinksTypes(), (engine::Vector2Int{3, 4}));
    EXPECT_EQ(settings.ItemsSizeRange(), (engine::Vector2{0.5f, 2.0f}));
    EXPECT_EQ(settings.OrdersCategoriesUnlockSequence(),
              (OrdersCategoriesUnlockSequence{{OrdersCategory::Sorting, 4}}));
    EXPECT_EQ(settings.VipOrdersCategoriesSequence(),
              (VipOrdersCategoriesSequence{OrdersCategory::HorrorBurger, OrdersCategory::Brew}));
    ASSERT_EQ(settings.FirstIceCreamLevels().size(), 2u);
    EXPECT_EQ(settings.FirstIceCreamLevels()[1], IceCreamTableSetupType::Sweets);
    ASSERT_EQ(settings.FirstSortingLevels().size(), 1u);
    EXPECT_EQ(settings.FirstSortingLevels()[0],
              (SortingLevelRule{SortingLevelSetupType::ThreeBoxes, ItemCategory::Food}));
    EXPECT_EQ(settings.FirstScalesItem().ToString(), "0123abcd-0000-4000-8000-00000000beef");
    ASSERT_EQ(settings.ItemsCategoryPrices().size(), 1u);
    EXPECT_EQ(settings.ItemsCategoryPrices()[0], (ItemsCategoryPrices{ItemCategory::Toys, 50, 25}));
    EXPECT_EQ(settings.FirstRefrigeratorType(), RefrigeratorGameType::Packs);
    // No exact key: the marked member equal ignoring case.
    EXPECT_EQ(settings.StartingMoney(), 7);
}

TEST_F(GameSettingsTest, RemoteConfigLeavesUnmarkedFieldsAndPropertiesAlone) {
    GameSettings& settings = Load("{}", R"({"_nonTargetItemsForDays": [5]})");
    // Taken before the call and compared at the end, so an unexpected change to a written field
    // shows even where no getter is checked.
    const std::string before = engine::Json::Write(settings);
    const engine::LogCapture log;
    // Three spellings are tried: a field's exact name, the same in capitals, and the name of its
    // getter without the underscore. None may reach an authored-only field, and a getter name such
    // as StartingMoney does not reach a remote field either. The refused keys are skipped without
    // a log line.
    PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(settings, R"({
        "_loadCheatSettings": true, "_LOADCHEATSETTINGS": true, "LoadCheatSettings": true,
        "_customersWithinOneDay": 9, "CustomersWithinOneDay": 9, "_customersQueueLength": 9,
        "_minItemsCountForDays": 1, "_nonTargetItemsForDays": [1, 2],
        "_randomLevels": [{"_category": 2}], "_customerBanknotes": [5],
        "_totalPrice": {"x": 1, "y": 2}, "_remoteConfigOperatingMode": 0,
        "StartingMoney": 1, "IsBannerEnabled": true, "ShaderVariantCollection": "x",
        "OrdersCache": [], "RandomOrdersFactory": {}})");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(settings.LoadCheatSettings());
    EXPECT_EQ(settings.CustomersWithinOneDay(), 3);
    EXPECT_EQ(settings.CustomersQueueLength(), 3);
    EXPECT_EQ(settings.MinItemsCountForDays(), 60);
    // Day 2 lies past the single authored entry and takes the last one, 5. If the remote list had
    // replaced it, the answer would be 2.
    EXPECT_EQ(settings.GetNonTargetCountFor(2), 5);
    EXPECT_EQ(settings.TotalRandomizedLevels(), 0);
    EXPECT_TRUE(settings.CustomerBanknotes().empty());
    EXPECT_EQ(settings.TotalPrice(), (engine::Vector2Int{0, 0}));
    EXPECT_EQ(settings.OperatingMode(), PlexaTools::RemoteConfigOperatingMode::Build);
    EXPECT_EQ(engine::Json::Write(settings), before);
}

TEST_F(GameSettingsTest, RemoteConfigReplacesListsWhole) {
    GameSettings& settings = Load(R"({"_miniGamesOdds": [1, 2, 3], "_firstSortingItems": ["a"]})");
    PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(
        settings, R"({"_miniGamesOdds": [4, 5], "_firstSortingItems": []})");
    // Merging by position would leave 4, 5, 3 and appending would give five entries; replacement
    // leaves just the two. An empty list is accepted for the sorting items, unlike for the VIP
    // rotation and the unlock sequence.
    EXPECT_EQ(std::vector<float>(settings.MiniGamesOdds().begin(), settings.MiniGamesOdds().end()),
              (std::vector<float>{4.0f, 5.0f}));
    EXPECT_TRUE(settings.FirstSortingItems().empty());
}

TEST_F(GameSettingsTest, RemoteConfigIsSkippedWithoutTheBuildMode) {
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        // The mode is an authored field read at loading, so each value needs its own launch. Both
        // values differ from the Build default, and in either mode the remote text has no effect:
        // the money keeps its default of 100.
        Restart();
        GameSettings& settings =
            Load("{}", R"({"_remoteConfigOperatingMode": )" + std::to_string(mode) + "}");
        PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(settings, R"({"_startingMoney": 1})");
        EXPECT_EQ(settings.StartingMoney(), 100);
    }
}

TEST_F(GameSettingsTest, BadRemoteValueKeepsEarlierKeysAndTheGameGoesOn) {
    GameSettings& settings = Load("{}");
    const engine::LogCapture log;
    PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(
        settings, R"({"_startingMoney": 1, "_trashRoomItems": 2, "_candyShovelTotal": "many",
                      "_maxSortingGrab": 4})");
    // Keys are applied in the order of the text and are not rolled back. The first two are in, the
    // third holds text instead of a number and stops the run, and the fourth is not reached, so it
    // keeps its default of 10.
    EXPECT_EQ(settings.StartingMoney(), 1);
    EXPECT_EQ(settings.TrashRoomItems(), 2);
    EXPECT_EQ(settings.CandyShovelTotal(), 30);
    EXPECT_EQ(settings.MaxSortingGrab(), 10);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to apply remote config. See details below."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_candyShovelTotal"));
}

// Outside values the settings cannot work with keep what the asset had, with one warning each,
// and the keys after them still apply.
TEST_F(GameSettingsTest, UnusableRemoteValuesKeepTheAuthoredOnes) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"range missing y", R"({"_drinksTypes": {"x": 5}, "_startingMoney": 1})"},
        {"range missing x", R"({"_targetWeightRange": {"Y": 9}, "_startingMoney": 1})"},
        {"empty VIP rotation", R"({"_vipOrdersCategoriesSequence": [], "_startingMoney": 1})"},
        {"empty unlock sequence",
         R"({"_ordersCategoriesUnlockSequence": [], "_startingMoney": 1})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Both lists start filled, because with empty ones a rejected empty list could not be told
        // from an applied one.
        GameSettings& settings = Load(R"({"_vipOrdersCategoriesSequence": [2],
            "_ordersCategoriesUnlockSequence": [{"Category": 3, "Levels": 2}]})");
        const std::string before = engine::Json::Write(settings);
        const engine::LogCapture log;
        PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(settings, c.text);
        // One warning and no other line: a rejected value is skipped by itself, unlike a value of
        // the wrong type, which ends the whole run.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(settings.StartingMoney(), 1);
        // Puts the money back to its starting value of 100, the one intended change, so that the
        // whole text can be compared. A half-applied range, such as x set to 5 with y kept, would
        // show as a difference.
        PlexaTools::RemoteConfigUtils::ApplyRemoteConfig(settings, R"({"_startingMoney": 100})");
        EXPECT_EQ(engine::Json::Write(settings), before);
    }
}

TEST_F(GameSettingsTest, DivisorsBelowOneCountAsOne) {
    // Zero and negative values reach the fields from both files, yet the getters report at least
    // 1; dividing by a zero period would be undefined behaviour.
    GameSettings& settings = Load(R"({"_vipLevelPeriod": 0, "_metaGamePeriod": -4})",
                                  R"({"_customersWithinOneDay": 0})");
    EXPECT_EQ(settings.VipLevelPeriod(), 1);
    EXPECT_EQ(settings.MetaGamePeriod(), 1);
    EXPECT_EQ(settings.CustomersWithinOneDay(), 1);
    // Every level past the start is VIP with a period of one.
    EXPECT_TRUE(settings.IsVipLevelAvailable(3));
    // The cache takes its size from the corrected day length, so it has room for the order being
    // played rather than none.
    EXPECT_EQ(settings.OrdersCache().Capacity(), 1);
}

}  // namespace
