#pragma once

// Shared by the food and classic sorting level tests: the level kit's engine, settings and
// catalogue, saved progress in a fresh preferences folder, an empty level factory, the SDK calls
// as text, and a catalogue bag whose lid sits in an authored pose of its own.

#include "game/flow/GameSaveData.h"
#include "game/flow/LevelSetting.h"
#include "game/items/FlyFromToAction.h"
#include "game/items/TargetBox.h"

#include "tests/game/flow/LevelTestKit.h"

#include "engine/core/Quaternion.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/SdkRecorder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace food_level_test {

inline constexpr int BagId = 950;
// Neither zero nor the base level's closed pose, so a closing of the lid shows.
inline constexpr engine::Vector3 BagLidPosition{0.0f, 0.8f, 0.2f};
inline constexpr engine::Vector3 BagLidEuler{15.0f, 30.0f, 0.0f};

class FoodLevelFixture : public level_test::LevelFixture {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vendel-food-level-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        ASSERT_TRUE(engine::Prefs::Open((folder_ / "prefs").string()));
        LevelFixture::SetUp();
        LevelSetting::Clear();
    }

    void TearDown() override {
        LevelSetting::Clear();
        LevelFixture::TearDown();
        engine::Prefs::Close();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    // The catalogue's bag template, its lid posed away from any closed pose.
    TargetBox& RegisterBag() {
        TargetBox& bag = BoxOf<TargetBox>("Bag", false, BagId);
        bag.Lid()->transform().SetLocalPosition(BagLidPosition);
        bag.Lid()->transform().SetLocalRotation(engine::Quaternion::Euler(BagLidEuler));
        library_->SetBag(TemplateLink<TargetBox>(bag));
        return bag;
    }

    // Each SDK report as "Name(arg, arg)".
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const engine::RecordedCall& call : recorder_.calls()) {
            std::string text = call.call + "(";
            for (std::size_t i = 0; i < call.arguments.size(); ++i) {
                text += (i == 0 ? "" : ", ") + call.arguments[i];
            }
            reports.push_back(text + ")");
        }
        return reports;
    }

    static int CompletedSortingLevels() {
        return GameSaveData::Instance().CompletedSortingLevels();
    }

    std::filesystem::path folder_;
    engine::SdkRecorder recorder_;
};

}  // namespace food_level_test
