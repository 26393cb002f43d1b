#pragma once

// Shared by the saved-progress tests: a fresh engine and preferences per test, with a settings
// asset made from JSON so each test picks its unlock sequence and rows.

#include "game/flow/GameSaveData.h"

#include "game/flow/GameSettings.h"
#include "tests/framework/FrameworkFixture.h"

#include "engine/core/Guid.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game_save_test {

using engine::Json::Tree;

inline constexpr OrdersCategory A = OrdersCategory::Burger;
inline constexpr OrdersCategory B = OrdersCategory::Juice;
inline constexpr OrdersCategory C = OrdersCategory::Sweets;
inline constexpr OrdersCategory D = OrdersCategory::IceCream;

inline const engine::Guid ItemOne = *engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
inline const engine::Guid ItemTwo = *engine::Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");

// [A levels 0, B levels 0, C levels 5, D levels 0] over four order-category rows.
inline constexpr const char* MixedSequence =
    R"({"_ordersCategoriesUnlockSequence":[{"Category":2,"Levels":0},{"Category":3,"Levels":0},)"
    R"({"Category":4,"Levels":5},{"Category":5,"Levels":0}],)"
    R"("_vipOrdersCategoriesSequence":[10,9]})";
inline constexpr const char* FourRows =
    R"({"_randomLevels":[{},{},{},{}],"_customersWithinOneDay":3})";

class GameSaveDataTest : public PlexaTools::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        InstallSettings(MixedSequence, FourRows);
    }

    // A settings asset made of the given remote-configurable and authored fields.
    void InstallSettings(const std::string& remote, const std::string& authored) {
        remote_ = remote;
        authored_ = authored;
        auto made = std::make_unique<GameSettings>();
        ASSERT_TRUE(engine::Json::Populate(*made, remote, engine::Json::Mode::Remote).ok());
        ASSERT_TRUE(engine::Json::Populate(static_cast<GameSettingsAuthoredFields&>(*made),
                                           authored, engine::Json::Mode::Remote)
                        .ok());
        engine::Resources::Register<GameSettings>("GameSettings", std::move(made));
    }

    // The next launch, with the same settings.
    void RelaunchWithSettings() {
        Relaunch();
        InstallSettings(remote_, authored_);
    }

    // The progress as a later launch reads it from `text`.
    GameSaveData& LoadFrom(const std::string& text) {
        EXPECT_TRUE(engine::Prefs::SetString("GameSaveData", text));
        RelaunchWithSettings();
        return GameSaveData::Instance();
    }

    static Tree SavedTree(GameSaveData& record) {
        record.Save();
        engine::Result<Tree> tree = engine::Json::Parse(engine::Prefs::GetString("GameSaveData"));
        EXPECT_TRUE(tree.ok());
        return tree.ok() ? tree.value() : Tree();
    }

    std::string remote_;
    std::string authored_;
};

}  // namespace game_save_test
