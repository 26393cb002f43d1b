/*
 * Checks the game's sound from the files up to the mixed output: the clips named in the settings
 * load and are loud enough, the sound folder stays within a size limit, and music reacts to
 * muffling and muting. The first two tests read the content directly. The last one loads the play
 * scene, drives the sound manager, lets game time pass with Run and then pulls rendered samples
 * with Listen.
 */
#include "tests/game/content/play/PlayContentKit.h"

#include "libs/sound/SoundTovikger.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Tovik::SoundTovikger::SoundTovikger;

constexpr int Rate = 22050;

class SoundContentTest : public play_test::PlayContentFixture {
protected:
    // A quarter second of what the game sounds like now.
    std::vector<float> Listen() {
        // Integer division makes this 22050 / 4 = 5512. Rendering moves the output on, so a call
        // matters even when its result is dropped.
        std::vector<float> out;
        renderer.Render(Rate / 4, out);
        return out;
    }

    // The sign is ignored, so samples of -0.3 and 0.2 give 0.3. An empty buffer gives 0 and
    // therefore counts as silence.
    static float Peak(const std::vector<float>& samples) {
        float peak = 0.0f;
        for (const float s : samples) {
            peak = std::max(peak, std::abs(s));
        }
        return peak;
    }

    engine::AudioRenderer renderer{Rate};
};

TEST_F(SoundContentTest, EveryClipTheAudioSettingsNameIsAFileWithSamples) {
    std::vector<std::string> paths;
    for (const char* settings :
         {"settings/VendelAudioLibrary.json", "settings/AudioLibrary.json"}) {
        std::ifstream file(engine::Resources::ContentFile(settings));
        ASSERT_TRUE(file) << settings;
        // With exceptions turned off, malformed JSON gives a discarded value, which is not an
        // object, so the next assertion reports it with the file's name.
        const nlohmann::json fields = nlohmann::json::parse(file, nullptr, false);
        ASSERT_TRUE(fields.is_object()) << settings;
        for (const nlohmann::json& value : fields) {
            // Only top-level string values are taken as clip paths; numbers, flags and nested
            // values are passed over.
            if (value.is_string()) {
                paths.push_back(value.get<std::string>());
            }
        }
    }
    // Without this, settings that name no clips would let the loop below pass with nothing
    // checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(path);
        ASSERT_NE(clip, nullptr);
        ASSERT_NE(clip->samples(), nullptr);
        EXPECT_GT(clip->length(), 0.0f);
        // A file can decode and have a length yet hold near silence, which this threshold rejects.
        EXPECT_GT(Peak(clip->samples()->data), 0.05f);
    }
}

TEST_F(SoundContentTest, SoundFilesStaySmall) {
    std::uintmax_t bytes = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(engine::Resources::ContentFile("sounds"))) {
        if (entry.is_regular_file()) {
            bytes += entry.file_size();
        }
    }
    // An empty folder would satisfy the upper limit of 2097152 bytes, so some content is required
    // first.
    EXPECT_GT(bytes, 0u);
    EXPECT_LT(bytes, 2u * 1024 * 1024);
}

TEST_F(SoundContentTest, MusicIsHeardMuffledOnRequestAndSilentWhenMuted) {
    ASSERT_NE(LoadGameScene(), nullptr);
    SoundTovikger* sound = SoundTovikger::Instance();
    ASSERT_NE(sound, nullptr);
    // The controller starts the main track once the splash has handed over.
    // As the controller starts it, through the sound manager onto the game's mixer.
    sound->PlayMusic(engine::Resources::Load<engine::AudioClip>("music/main_theme"));
    Run(2.0);
    const std::vector<float> open = Listen();
    EXPECT_GT(Peak(open), 0.02f);

    // The map's muffle: the snapshot brings the music group's cut-off down.
    sound->Lowpass(true);
    Run(1.0);
    float cutoff = 0.0f;
    ASSERT_TRUE(sound->Mixer()->GetFloat("MusicLowpass", cutoff));
    EXPECT_LT(cutoff, 1000.0f);
    // Muffled music must still be audible, so the peak has to stay above zero while the cut-off
    // drops.
    EXPECT_GT(Peak(Listen()), 0.0f);

    sound->SetMuteMusic(true);
    Run(1.0);
    Listen();  // the block after a change glides to the new gain
    // The comparison with zero is exact because muting has to remove the signal, not just lower
    // it.
    EXPECT_EQ(Peak(Listen()), 0.0f);
}

}  // namespace
