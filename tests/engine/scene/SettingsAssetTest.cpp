/*
 * Checks how Resources::Load fills a settings object from a JSON file under the content folder.
 * Each test writes its own file into a temporary folder, loads it by bare asset name and looks at
 * the fields, the log and the number of OnLoaded calls.
 */
#include "engine/scene/SettingsAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TestFiles.h"

namespace engine {
namespace {

// The initial values matter: a key absent from the file leaves its field as it was constructed.
// loadedCalls isn't listed in VENDEL_MEMBERS, so it belongs to the test and not to the file.
class TuningSettings : public Object {
public:
    int _speed = 3;
    float _odds = 0.5f;
    int loadedCalls = 0;

    void OnLoaded() { ++loadedCalls; }

    VENDEL_MEMBERS(TuningSettings, VENDEL_MEMBER(_speed), VENDEL_MEMBER(_odds));
};

class SettingsAssetTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        std::filesystem::create_directories(folder_ / "settings");
        // Set after the base SetUp and before any Load, so that assets are looked up in this
        // test's own folder.
        Application::SetContentPath(folder_.path().string());
    }
    // The asset "Tuning" is the file settings/Tuning.json; Load is given neither the folder nor
    // the extension.
    void WriteSettings(const std::string& name, const std::string& text) {
        test::WriteText(folder_ / ("settings/" + name + ".json"), text);
    }

    test::TempFolder folder_;
};

TEST_F(SettingsAssetTest, UnknownKeyIgnoredAndMissingKeyKeepsDefault) {
    WriteSettings("Tuning", R"({"_speed": 7, "_notAKey": true})");
    const LogCapture log;
    TuningSettings* settings = Resources::Load<TuningSettings>("Tuning");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_speed, 7);
    EXPECT_EQ(settings->_odds, 0.5f);
    EXPECT_EQ(settings->loadedCalls, 1);
    EXPECT_EQ(settings->name(), "Tuning");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsAssetTest, LoadsOnceAndReturnsTheCachedAsset) {
    WriteSettings("Tuning", R"({"_speed": 1})");
    TuningSettings* first = Resources::Load<TuningSettings>("Tuning");
    // Changes the file after the first load. A second read would have to call OnLoaded again or
    // return another object, and the checks below rule out both.
    WriteSettings("Tuning", R"({"_speed": 2})");
    EXPECT_EQ(Resources::Load<TuningSettings>("Tuning"), first);
    EXPECT_EQ(first->loadedCalls, 1);
}

TEST_F(SettingsAssetTest, MalformedFileLogsOneErrorNamingTheAsset) {
    // The text breaks off after the colon, so it isn't valid JSON.
    WriteSettings("Broken", R"({"_speed": )");
    const LogCapture log;
    EXPECT_EQ(Resources::Load<TuningSettings>("Broken"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Broken'"));
}

TEST_F(SettingsAssetTest, MissingFileIsASilentMissThatIsRetried) {
    const LogCapture log;
    EXPECT_EQ(Resources::Load<TuningSettings>("Later"), nullptr);
    EXPECT_TRUE(log.lines().empty());
    // The earlier miss wasn't remembered, so a file that appears later is picked up by the same
    // call.
    WriteSettings("Later", R"({"_speed": 9})");
    TuningSettings* settings = Resources::Load<TuningSettings>("Later");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_speed, 9);
}

}  // namespace
}  // namespace engine
