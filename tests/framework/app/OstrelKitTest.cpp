/*
 * Tests how the app layer finds its publisher key, starts the SDK, reads its settings and asset
 * files, and copies the SDK's UI templates into the scene. Each test prepares the surroundings
 * first, through an environment variable or JSON files under the fixture's content folder, and
 * only then calls the accessor or start function that reads them. One observer records the calls
 * that reach the SDK and another the log lines, so a test can check the result, its timing and
 * what was logged together.
 */
#include "framework/app/OstrelKitApp.h"

#include "framework/app/OstrelKitAssets.h"
#include "framework/app/OstrelKitGameConfig.h"
#include "framework/app/OstrelKitSettings.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/services/Sdk.h"
#include "engine/services/SdkRecorder.h"
#include "engine/ui/Canvas.h"
#include "tests/framework/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace PlexaTools::test {
namespace {

using OstrelKitTools::OstrelKitAssets;
using OstrelKitTools::OstrelKitLogLevel;
using OstrelKitTools::OstrelKitSettings;

// A key that loads without a warning, as "abcdefg" does below. The source-order test relies on
// this when it ends by requiring an empty log.
constexpr const char* KnownKey = "qzxwvuk";

/// Sets or clears the app key variable for one scope and puts back what was there.
class AppKeyVariable {
public:
    // Null clears the variable while "" sets it to an empty text, so tests can tell the two apart.
    explicit AppKeyVariable(const char* value) {
        if (const char* old = getenv(Name)) {
            // Copies the text at once, because the setenv or unsetenv below may invalidate the
            // pointer that getenv returned.
            old_ = old;
        }
        if (value != nullptr) {
            setenv(Name, value, 1);
        } else {
            unsetenv(Name);
        }
    }
    ~AppKeyVariable() {
        // No stored value means the variable did not exist before, so it is removed again instead
        // of being left behind as an empty one.
        if (old_) {
            setenv(Name, old_->c_str(), 1);
        } else {
            unsetenv(Name);
        }
    }
    // A copy would run the restoring destructor a second time and could undo a value set in
    // between.
    AppKeyVariable(const AppKeyVariable&) = delete;
    AppKeyVariable& operator=(const AppKeyVariable&) = delete;

private:
    static constexpr const char* Name = "VENDEL_PUBLISHER_APP_KEY";
    std::optional<std::string> old_;
};

class OstrelKitTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // WriteSettings opens files in this folder, and an ofstream creates no missing
        // directories.
        std::filesystem::create_directories(ContentFolder() / "settings");
        engine::Application::SetContentPath(ContentFolder().string());
    }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight away. A second call with the same name replaces the whole file.
    void WriteSettings(const std::string& name, const std::string& text) {
        std::ofstream(ContentFolder() / "settings" / (name + ".json")) << text;
    }

    // Both observers are built before SetUp runs and destroyed after TearDown, so they span the
    // whole test body, including its relaunches.
    engine::SdkRecorder recorder;
    engine::LogCapture capture;
};

TEST_F(OstrelKitTest, AppKeyComesFromTheEnvironmentThenTheSettingsFile) {
    struct Case {
        const char* name;
        const char* variable;
        const char* fileKey;  // null: no settings file
        std::string expected;
    };
    const Case cases[] = {
        {"environment", KnownKey, nullptr, KnownKey},
        {"settings file", nullptr, "abcdefg", "abcdefg"},
        {"environment before the file", KnownKey, "abcdefg", KnownKey},
        {"an empty variable counts as unset", "", "abcdefg", "abcdefg"},
        {"neither", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        engine::Application::SetContentPath(ContentFolder().string());
        // Drops the file left by the row before. Without this the "neither" row would still find
        // "abcdefg" and not the expected empty key.
        std::filesystem::remove(ContentFolder() / "settings" / "OstrelKitApp.json");
        if (c.fileKey != nullptr) {
            WriteSettings("OstrelKitApp",
                          std::string(R"({"APP_KEY_ANDROID":")") + c.fileKey + "\"}");
        }
        // Declared after the relaunch and before the key is read; its destructor restores the
        // environment at the end of each row.
        const AppKeyVariable variable(c.variable);
        EXPECT_EQ(OstrelKitApp::APP_KEY_ANDROID().reveal(), c.expected);
    }
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(OstrelKitTest, KeyOfTheWrongShapeIsUsedWithAWarningThatHidesIt) {
    const AppKeyVariable variable("Not-A-Key-42");
    EXPECT_EQ(OstrelKitApp::APP_KEY_ANDROID().reveal(), "Not-A-Key-42");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Warning);
    // The warning has to name the variable the key came from but must not contain the key itself.
    EXPECT_NE(capture.lines()[0].text.find("VENDEL_PUBLISHER_APP_KEY"), std::string::npos);
    EXPECT_EQ(capture.lines()[0].text.find("Not-A-Key-42"), std::string::npos);
}

TEST_F(OstrelKitTest, RegisteredStartBootsTheSdkBeforeTheFirstSceneAndNeverShowsTheKey) {
    const AppKeyVariable variable(KnownKey);
    // Level 4 is Info and the build level is the one in force here, as
    // SettingsFileIsReadWhenPresent shows.
    WriteSettings("OstrelKitSettings", R"({"_logLevelInBuild":4})");
    OstrelKitApp::Register();
    // Registering does not start anything yet; the SDK is initialised in the first Step below.
    EXPECT_EQ(recorder.Count("Init"), 0u);

    Step();
    ASSERT_EQ(recorder.Count("Init"), 1u);
    // The recorder holds a mask in place of a key that is set, whereas a missing key is recorded
    // as "" in the next test.
    EXPECT_EQ(recorder.Last("Init")->arguments.front(), "***");
    engine::Engine::RunFor(0.5, 1.0 / 60.0);
    EXPECT_TRUE(engine::Sdk::IsInitialized());
    // The settings' log level lets the SDK's own information lines through.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Sdk: ready"));
    for (const engine::LogLine& line : capture.lines()) {
        EXPECT_EQ(line.text.find(KnownKey), std::string::npos) << line.text;
    }
}

TEST_F(OstrelKitTest, StartWithoutAKeyIsAllowed) {
    const AppKeyVariable variable(nullptr);
    OstrelKitApp::init();
    EXPECT_EQ(recorder.Last("Init")->arguments.front(), "");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "no publisher app key set"));
    // The default log level is errors only, so the SDK keeps its own chatter to itself.
    EXPECT_FALSE(capture.AnyContaining("Sdk: starting"));
}

TEST_F(OstrelKitTest, GameConfigIsEmptyUntilTheSdkIsReady) {
    engine::Application::SetDataPath((folder_ / "data").string());
    std::filesystem::create_directories(folder_ / "data");
    std::ofstream(folder_ / "data" / "remote.json") << R"({"_startMoney":250})";
    engine::SdkSettings settings;
    settings.remoteConfigPath = "remote.json";
    // The delay outlasts the single Step below. The later run of 0.25 s is 15 frames of 1/60 s,
    // past the 12 frames that 0.2 s take, so the config appears only then.
    settings.readyDelay = 0.2;
    OstrelKitApp::init(settings);

    EXPECT_EQ(OstrelKitGameConfig::Current().RemoteConfigJson, "");
    Step();
    EXPECT_EQ(OstrelKitGameConfig::Current().RemoteConfigJson, "");
    engine::Engine::RunFor(0.25, 1.0 / 60.0);
    EXPECT_EQ(OstrelKitGameConfig::Current().RemoteConfigJson, R"({"_startMoney":250})");
}

TEST_F(OstrelKitTest, MissingSettingsAreMadeInMemoryWithTheDefaults) {
    OstrelKitSettings& settings = OstrelKitSettings::Instance();
    EXPECT_TRUE(settings.Created());
    EXPECT_TRUE(settings.AutoCreateOstrelKitUI());
    EXPECT_TRUE(settings.AutoCreateOstrelKitBanner());
    EXPECT_EQ(settings.CanvasSortingOrder(), 2000);
    EXPECT_EQ(settings.LogLevelInEditor(), OstrelKitLogLevel::Errors);
    EXPECT_EQ(settings.LogLevel(), OstrelKitLogLevel::Errors);
    // Later calls must return the same object, so references taken earlier stay valid and see the
    // same values.
    EXPECT_EQ(&OstrelKitSettings::Instance(), &settings);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(OstrelKitTest, SettingsFileIsReadWhenPresent) {
    // Leaves out "_autoCreateOstrelKitUI" on purpose: a key absent from the file keeps its
    // default, here true, while the others are overridden.
    WriteSettings("OstrelKitSettings",
                  R"({"_autoCreateOstrelKitBanner":false,"_canvasSortingOrder":3100,)"
                  R"("_logLevelInEditor":4,"_logLevelInBuild":2})");
    const OstrelKitSettings& settings = OstrelKitSettings::Instance();
    EXPECT_FALSE(settings.Created());
    EXPECT_TRUE(settings.AutoCreateOstrelKitUI());
    EXPECT_FALSE(settings.AutoCreateOstrelKitBanner());
    EXPECT_EQ(settings.CanvasSortingOrder(), 3100);
    EXPECT_EQ(settings.LogLevelInEditor(), OstrelKitLogLevel::Info);
    EXPECT_EQ(settings.LogLevel(), OstrelKitLogLevel::Warnings);
}

void BuildOverlay(engine::GameObject& root) {
    root.AddComponent<engine::Canvas>();
}

void BuildBareBanner(engine::GameObject& /*root*/) {}

TEST_F(OstrelKitTest, SdkTemplatesAreCopiedAboveEveryGameCanvas) {
    engine::TemplateRegistry::Register("OstrelKitUITemplate", BuildOverlay);
    engine::TemplateRegistry::Register("OstrelKitBannerTemplate", BuildBareBanner);
    WriteSettings("OstrelKitAssets", R"({"_ostrelKitUI":"OstrelKitUITemplate",)"
                                     R"("_ostrelKitBanner":"OstrelKitBannerTemplate"})");
    const OstrelKitAssets* assets = OstrelKitAssets::Load();
    ASSERT_NE(assets, nullptr);
    ASSERT_NE(assets->OstrelKitUI(), nullptr);

    const engine::Ref<engine::GameObject> overlay = assets->CreateOstrelKitUI();
    ASSERT_TRUE(overlay);
    // No settings file is written in this test, so the order is the default 2000 and comes from
    // the settings, not from the template.
    EXPECT_EQ(overlay->GetComponent<engine::Canvas>()->sortingOrder(), 2000);
    EXPECT_TRUE(capture.lines().empty());

    // Without a canvas the copy stays in the scene, with one error line naming it.
    const engine::Ref<engine::GameObject> banner = assets->CreateOstrelKitBanner();
    ASSERT_TRUE(banner);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(capture.lines()[0].text,
              "Failed to setup canvas sorting order for " + banner->name());
}

TEST_F(OstrelKitTest, MissingAssetsAndTemplatesGiveNothing) {
    EXPECT_EQ(OstrelKitAssets::Load(), nullptr);
    WriteSettings("OstrelKitAssets", R"({"_ostrelKitUI":"NoSuchTemplate"})");
    // Loads again after the file has been written, which shows that the earlier null result was
    // not remembered.
    const OstrelKitAssets* assets = OstrelKitAssets::Load();
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(assets->OstrelKitUI(), nullptr);
    EXPECT_EQ(assets->OstrelKitBanner(), nullptr);
    EXPECT_FALSE(assets->CreateOstrelKitUI());
    // Covers the whole test: the absent file, the unknown template name and the failed copy
    // together log a single error.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace PlexaTools::test
