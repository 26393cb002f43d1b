#include "game/flow/GameSettings.h"

#include "tests/game/content/play/PlayContentKit.h"

#include "game/customers/CustomersOrder.h"
#include "game/customers/CustomersQueueController.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettingsLimits.h"
#include "game/flow/LevelSetting.h"
#include "game/ui/controller/GameManager.h"
#include "game/levels/LevelTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Sdk.h"
#include "tests/engine/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::LogLevel;

/// The shipped settings on the play scene, started the way the program starts it, with the
/// publisher's remote text read from a file.
class GameSettingsContentTest : public play_test::PlayContentFixture {
protected:
    void TearDown() override {
        LevelSetting::Clear();
        PlayContentFixture::TearDown();
    }

    // Another device: a fresh engine on preferences of its own, so the next start is a first
    // launch.
    void NewDevice(const std::string& name) {
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open((folder_ / name).string()));
        engine::Engine::Init();
        LevelSetting::Clear();
    }

    // Runs the start-up with the remote text until the first customer's order is loaded.
    void StartWithRemoteConfig(const std::string& text) {
        const std::filesystem::path file = folder_ / "remote-config.json";
        engine::test::WriteText(file, text);
        engine::SdkSettings sdk;
        sdk.readyDelay = 0.0;
        sdk.remoteConfigPath = file.string();
        engine::Sdk::Init(sdk);
        RegisterLevelTypes();
        ASSERT_NE(LoadGameScene(), nullptr);
        RunUntil([] { return GameManager::Instance()->CurrentOrder() != nullptr; }, 5.0);
        ASSERT_NE(GameManager::Instance()->CurrentOrder(), nullptr);
    }
};

TEST_F(GameSettingsContentTest, ShippedSettingsTakeTheRemoteStartingMoney) {
    const struct {
        const char* name;
        const char* remote;
        int money;
        bool clamped;
    } cases[] = {
        {"in range", R"({"_startingMoney": 777})", 777, false},
        {"in debt", R"({"_startingMoney": -1000})", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewDevice(c.name);
        const engine::LogCapture log;
        StartWithRemoteConfig(c.remote);
        EXPECT_EQ(GameSaveData::Instance().GetMoney(), c.money);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "GameSettings: _startingMoney"), c.clamped);
    }
}

// A remote count of a million items per kind must not reach the table.
TEST_F(GameSettingsContentTest, RemoteItemCountsStayWithinWhatTheTableHolds) {
    StartWithRemoteConfig(
        R"({"_sortingItemsMultiplier": {"x": 100000, "y": 1000000},
            "_boxesInRandomOrder": {"x": 100, "y": 100}})");
    const CustomersOrder& order = *GameManager::Instance()->CurrentOrder();
    ASSERT_TRUE(order.TargetItems().has_value());
    // The first sorting order asks for one kind.
    EXPECT_EQ(order.TargetItems()->size(),
              static_cast<std::size_t>(GameSettingsLimits::SortingItemsMultiplier.max));
    EXPECT_EQ(GameSettings::Instance()->BoxesInRandomOrder(),
              (engine::Vector2Int{GameSettingsLimits::BoxesInRandomOrder.max,
                                  GameSettingsLimits::BoxesInRandomOrder.max}));
}

}  // namespace
