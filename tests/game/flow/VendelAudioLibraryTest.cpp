/*
 * Checks that the audio library reads clip paths from a JSON file under the content folder and
 * resolves them through the clip registry. SetUp points the application at a temporary folder, and
 * the test registers a clip and writes the settings file before it asks for the instance.
 */
#include "game/flow/VendelAudioLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/core/Application.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class VendelAudioLibraryTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::test::EngineFixture::SetUp();
        std::filesystem::create_directories(folder_ / "settings");
        engine::Application::SetContentPath(folder_.path().string());
    }
    void TearDown() override {
        // Clips are registered through a static call, so they are cleared here and not left to the
        // next test.
        engine::AudioClipRegistry::Clear();
        engine::test::EngineFixture::TearDown();
    }

    engine::test::TempFolder folder_;
};

TEST_F(VendelAudioLibraryTest, LoadsByItsNameAndResolvesAuthoredClips) {
    // The length is read back below to show that the path led to this clip.
    engine::AudioClipRegistry::Register("sfx/cheers", 1.5f);
    engine::test::WriteText(folder_ / "settings/VendelAudioLibrary.json",
                            R"({"_cheers": "sfx/cheers", "_itemGrab": "sfx/missing"})");
    const VendelAudioLibrary* library = VendelAudioLibrary::Instance();
    ASSERT_NE(library, nullptr);
    ASSERT_NE(library->Cheers(), nullptr);
    EXPECT_FLOAT_EQ(library->Cheers()->length(), 1.5f);
    // A path naming no clip and an unauthored clip both read as none.
    EXPECT_EQ(library->ItemGrab(), nullptr);
    EXPECT_EQ(library->MainMusic(), nullptr);
}

}  // namespace
