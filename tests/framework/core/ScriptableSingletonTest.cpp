/*
 * Checks a settings asset that is loaded on first access from a JSON file in the content folder's
 * settings directory and then kept. The tests write such files themselves, point the engine at
 * that folder and read the asset through its instance. They cover which name picks the file, what
 * a missing file gives, and that an asset does not outlive its engine run.
 */
#include "framework/core/ScriptableSingleton.h"

#include "tests/framework/FrameworkFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/json/Members.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

namespace PlexaTools::test {
// Declared ahead so the type name can be specialised before the class is defined; a specialisation
// must come before the first use that would instantiate the general template.
class SoundLibrary;
}

// Loaded by its short name, like `PlexaTools::AudioLibrary` from "AudioLibrary".
template <>
struct engine::TypeName<PlexaTools::test::SoundLibrary> {
    static constexpr std::string_view Short = "SoundLibrary";
    static constexpr std::string_view Full = "PlexaTools.Tests.SoundLibrary";
};

namespace PlexaTools::test {

/// A settings asset of the tests.
class SoundLibrary : public ScriptableSingleton<SoundLibrary> {
public:
    int _volume = 0;

    VENDEL_MEMBERS(SoundLibrary, VENDEL_MEMBER(_volume));
};

namespace {

class ScriptableSingletonTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        fs::create_directories(ContentFolder() / "settings");
        engine::Application::SetContentPath(ContentFolder().string());
    }

    void WriteSettings(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(ContentFolder() / "settings" / (name + ".json")) << text;
    }
};

TEST_F(ScriptableSingletonTest, LoadsTheResourceNamedByTheShortClassName) {
    // A decoy under the full name: a volume of 1 would show that the wrong name was used.
    WriteSettings("PlexaTools.Tests.SoundLibrary", R"({"_volume":1})");
    WriteSettings("SoundLibrary", R"({"_volume":8})");
    SoundLibrary* library = SoundLibrary::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->_volume, 8);
    EXPECT_EQ(SoundLibrary::Instance(), library);
}

TEST_F(ScriptableSingletonTest, MissingResourceReadsNullSilentlyAndIsLookedUpAgain) {
    const engine::LogCapture capture;
    EXPECT_EQ(SoundLibrary::Instance(), nullptr);
    EXPECT_TRUE(capture.lines().empty());

    // The failed lookup above must not be remembered, so a file that appears later is found.
    WriteSettings("SoundLibrary", R"({"_volume":3})");
    ASSERT_NE(SoundLibrary::Instance(), nullptr);
    EXPECT_EQ(SoundLibrary::Instance()->_volume, 3);
}

TEST_F(ScriptableSingletonTest, AssetOfAnEarlierEngineRunIsLoadedAgain) {
    WriteSettings("SoundLibrary", R"({"_volume":3})");
    // Changes the loaded asset in memory only. Reading 3 after the relaunch proves a fresh load
    // from the file.
    SoundLibrary::Instance()->_volume = 99;
    Relaunch();
    engine::Application::SetContentPath(ContentFolder().string());
    ASSERT_NE(SoundLibrary::Instance(), nullptr);
    EXPECT_EQ(SoundLibrary::Instance()->_volume, 3);
}

}  // namespace
}  // namespace PlexaTools::test
