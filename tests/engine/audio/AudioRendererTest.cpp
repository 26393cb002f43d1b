/*
 * Renders short blocks of stereo audio and compares the samples with values worked out by hand.
 * Test clips are generated in memory, a source plays them into a mixer group, and AudioRenderer
 * mixes whatever is playing. Constant-level clips make a gain readable straight from a sample, and
 * a ramp shows which clip frame was read. A renderer keeps state from one block to the next, so
 * tests that follow a change over time use the fixture's renderer, while table-driven tests make a
 * fresh one for each case.
 */
#include "engine/audio/AudioRenderer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int Rate = 8000;
// Tight enough to tell a mute from a mere -80 dB gain, which would leave 0.00005 of a 0.5 level.
constexpr float Tolerance = 1e-5f;

// Interleaved stereo frames of a render.
struct Frames {
    std::vector<float> samples;
    float Left(std::size_t frame) const { return samples[2 * frame]; }
    float Right(std::size_t frame) const { return samples[2 * frame + 1]; }
    std::size_t size() const { return samples.size() / 2; }
    // The largest magnitude over both channels, or 0 for an empty render.
    float Peak() const {
        float peak = 0.0f;
        for (const float s : samples) {
            peak = std::max(peak, std::abs(s));
        }
        return peak;
    }
};

// Makes mono samples by calling the function with each frame index from 0 to frames - 1.
AudioSamples Generate(int frames, int rate, const std::function<float(int)>& sample) {
    AudioSamples samples{1, rate, {}};
    for (int i = 0; i < frames; ++i) {
        samples.data.push_back(sample(i));
    }
    return samples;
}

// The amplitude is 0.5, which is the ceiling that the filter test compares its peaks with.
AudioSamples Sine(float hz, float seconds, int rate) {
    return Generate(static_cast<int>(seconds * rate), rate, [&](int i) {
        return 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * hz * i / rate);
    });
}

/// A mixer laid out as the game's: music with a volume and a low-pass under a master, effects
/// beside it, and a ducking group that lowers the music while it sounds.
class AudioRendererTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mixer = &Assets::Create<AudioMixer>("Main");
        // The default cutoff lies above half the render rate, 4000 Hz, so the low-pass lets
        // everything through until a test lowers it.
        mixer->ExposeParameter("MasterVolume")
            .ExposeParameter("BgmVolume")
            .ExposeParameter("SfxVolume")
            .ExposeParameter("Cutoff", 24000.0f);
        mixer->master().SetVolumeParameter("MasterVolume");
        music = &mixer->AddGroup("Music").SetVolumeParameter("BgmVolume");
        music->SetLowpassParameter("Cutoff");
        sfx = &mixer->AddGroup("Sfx").SetVolumeParameter("SfxVolume");
        duck = &mixer->AddGroup("Duck");
        // -6.0206 dB is a factor of one half, since 20 * log10(0.5) is about -6.0206. The tests
        // use the same number wherever they need an exact halving.
        music->DuckWhile(*duck, -6.0206f);
        mixer->AddSnapshot("Quiet").SetValue("BgmVolume", -80.0f);
    }
    void TearDown() override {
        AudioMixerRegistry::Clear();
        EngineFixture::TearDown();
    }

    AudioClip& Clip(AudioSamples samples) {
        return Assets::Create<AudioClip>("clip", std::move(samples));
    }
    // A steady level, so that every gain shows as an exact sample value.
    AudioClip& Level(float value, float seconds = 1.0f) {
        return Clip(Generate(static_cast<int>(seconds * Rate), Rate, [=](int) { return value; }));
    }

    AudioSource& Play(AudioClip& clip, AudioMixerGroup* group) {
        AudioSource& source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        // Leaves the explicit Play below as the one thing that starts the sound, after the clip
        // and the group are set.
        source.SetPlayOnAwake(false);
        source.SetClip(&clip);
        source.SetOutputAudioMixerGroup(group);
        source.Play();
        return source;
    }

    // Goes through the fixture's renderer, so consecutive calls within a test are consecutive
    // blocks and a gain change glides from the level of the block before.
    Frames Render(int frames) {
        Frames out;
        renderer.Render(frames, out.samples);
        return out;
    }

    AudioMixer* mixer = nullptr;
    AudioMixerGroup* music = nullptr;
    AudioMixerGroup* sfx = nullptr;
    AudioMixerGroup* duck = nullptr;
    AudioRenderer renderer{Rate};
};

TEST_F(AudioRendererTest, VolumesMultiplyFromTheSourceUpToTheMaster) {
    struct Case {
        const char* name;
        std::function<void(AudioMixer&, AudioSource&)> set;
        bool viaMusic;
        float expected;
    };
    // The clip's level is 0.5, so each expected value is 0.5 times the gains on its path: one
    // halving gives 0.25, two give 0.125. The mute cases expect zero, so -80 dB has to count as
    // silence.
    const Case cases[] = {
        {"unity through a group", [](AudioMixer&, AudioSource&) {}, true, 0.5f},
        {"straight to the output", [](AudioMixer&, AudioSource&) {}, false, 0.5f},
        {"-6 dB halves", [](AudioMixer& m, AudioSource&) { m.SetFloat("BgmVolume", -6.0206f); },
         true, 0.25f},
        {"group and master multiply",
         [](AudioMixer& m, AudioSource&) {
             m.SetFloat("BgmVolume", -6.0206f);
             m.SetFloat("MasterVolume", -6.0206f);
         },
         true, 0.125f},
        {"muted group is silent",
         [](AudioMixer& m, AudioSource&) { m.SetFloat("BgmVolume", -80.0f); }, true, 0.0f},
        {"another group's volume does not matter",
         [](AudioMixer& m, AudioSource&) { m.SetFloat("SfxVolume", -80.0f); }, true, 0.5f},
        {"source volume", [](AudioMixer&, AudioSource& s) { s.SetVolume(0.5f); }, true, 0.25f},
        {"muted source", [](AudioMixer&, AudioSource& s) { s.SetMute(true); }, true, 0.0f},
        {"paused source", [](AudioMixer&, AudioSource& s) { s.Pause(); }, true, 0.0f},
        {"stopped source", [](AudioMixer&, AudioSource& s) { s.Stop(); }, true, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one mixer, and an override from the previous case would otherwise still
        // apply.
        for (const char* parameter : {"MasterVolume", "BgmVolume", "SfxVolume"}) {
            mixer->ClearFloat(parameter);
        }
        AudioSource& source = Play(Level(0.5f), k.viaMusic ? music : nullptr);
        k.set(*mixer, source);
        // A used renderer would glide from the last case's gain. A fresh one starts at the target,
        // which is why all 16 frames can be compared with a single value.
        AudioRenderer fresh(Rate);
        Frames out;
        fresh.Render(16, out.samples);
        ASSERT_EQ(out.size(), 16u);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out.Left(i), k.expected, Tolerance);
            EXPECT_NEAR(out.Right(i), k.expected, Tolerance);
        }
        // Removes the speaker before the next case, whose output would otherwise include it too.
        // The step of zero seconds runs a frame without advancing time.
        Destroy(&source.gameObject());
        Engine::Step(0.0);
    }
}

TEST_F(AudioRendererTest, ReadsTheClipAtItsPositionAndPitch) {
    // Sample i of the clip is i / 1000, so each output sample names the clip frame it read; the
    // rate is a power of two so that the seeks are exact.
    constexpr int Binary = 1024;
    AudioClip& ramp = Clip(Generate(100, Binary, [](int i) { return i / 1000.0f; }));
    struct Case {
        const char* name;
        float pitch;
        bool loop;
        float startSeconds;
        std::vector<float> expected;  // the first frames, left channel
    };
    // Pitch is the step between the positions read: 2 reads frames 0, 2, 4, and 0.5 reads 0, 0.5,
    // 1, 1.5, where position 0.5 lies midway between 0 and 0.001. The clip has 100 frames, so a
    // seek to 98 leaves two before the end, followed by silence or, when looping, by frames 0 and
    // 1.
    const Case cases[] = {
        {"from the start", 1.0f, false, 0.0f, {0.000f, 0.001f, 0.002f, 0.003f}},
        {"from a seek", 1.0f, false, 40.0f / Binary, {0.040f, 0.041f, 0.042f}},
        {"double pitch skips", 2.0f, false, 0.0f, {0.000f, 0.002f, 0.004f}},
        {"half pitch interpolates", 0.5f, false, 0.0f, {0.000f, 0.0005f, 0.001f, 0.0015f}},
        {"the end falls silent", 1.0f, false, 98.0f / Binary, {0.098f, 0.099f, 0.0f, 0.0f}},
        {"a loop wraps to the start", 1.0f, true, 98.0f / Binary, {0.098f, 0.099f, 0.0f, 0.001f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AudioSource& source = Play(ramp, nullptr);
        source.SetPitch(k.pitch);
        source.SetLoop(k.loop);
        // Seeks after Play has started the source; the render then begins reading at this
        // position.
        source.SetTime(k.startSeconds);
        AudioRenderer fresh(Binary);
        Frames out;
        fresh.Render(static_cast<int>(k.expected.size()), out.samples);
        for (std::size_t i = 0; i < k.expected.size(); ++i) {
            EXPECT_NEAR(out.Left(i), k.expected[i], Tolerance) << "frame " << i;
            // A mono clip must reach both sides with identical samples.
            EXPECT_EQ(out.Left(i), out.Right(i));
        }
        Destroy(&source.gameObject());
        Engine::Step(0.0);
    }
}

TEST_F(AudioRendererTest, OneShotsAddOverTheClipAndStereoKeepsItsSides) {
    AudioSamples stereo{2, Rate, {}};
    for (int i = 0; i < 32; ++i) {
        stereo.data.push_back(0.25f);
        stereo.data.push_back(-0.25f);
    }
    AudioSource& source = Play(Clip(std::move(stereo)), music);
    // The one-shot's own volume scales its level, 0.1 * 0.5 = 0.05, and this is added to both
    // sides. The left becomes 0.30 and the right -0.20, so swapped or blended channels would show.
    source.PlayOneShot(&Level(0.1f), 0.5f);
    const Frames out = Render(8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out.Left(i), 0.25f + 0.05f, Tolerance);
        EXPECT_NEAR(out.Right(i), -0.25f + 0.05f, Tolerance);
    }
}

TEST_F(AudioRendererTest, LowpassRemovesAHighToneAndKeepsALowOne) {
    struct Case {
        const char* name;
        float toneHz;
        float cutoffHz;
        float minPeak;
        float maxPeak;
    };
    // The bounds are on the peak of a tone of amplitude 0.5: 0.01 is 2 percent of it, and 0.45
    // allows a slight loss. The last cutoff is above half the render rate, where the filter must
    // leave the tone alone.
    const Case cases[] = {
        {"high tone removed", 3000.0f, 200.0f, 0.0f, 0.01f},
        {"low tone kept", 50.0f, 2000.0f, 0.45f, 0.5f},
        {"open filter passes all", 3000.0f, 24000.0f, 0.49f, 0.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        mixer->SetFloat("Cutoff", k.cutoffHz);
        AudioSource& source = Play(Clip(Sine(k.toneHz, 1.0f, Rate)), music);
        source.SetLoop(true);
        AudioRenderer fresh(Rate);
        Frames settle;
        fresh.Render(Rate / 4, settle.samples);  // the filter's start-up is not the point
        Frames out;
        // The same renderer as for the settling block, so the filter carries on from its settled
        // state.
        fresh.Render(Rate / 4, out.samples);
        EXPECT_GE(out.Peak(), k.minPeak);
        EXPECT_LE(out.Peak(), k.maxPeak);
        Destroy(&source.gameObject());
        Engine::Step(0.0);
    }
}

TEST_F(AudioRendererTest, SnapshotTransitionRampsTheMusicDownWithoutAJump) {
    AudioSource& source = Play(Level(0.5f, 4.0f), music);
    source.SetLoop(true);
    mixer->FindSnapshot("Quiet")->TransitionTo(1.0f);
    std::vector<float> levels;
    // Starts above any sample of the clip and is carried across blocks, so a jump upwards at a
    // block boundary fails just like one inside a block.
    float previous = 1.0f;
    for (int frame = 0; frame < 6; ++frame) {
        Engine::Step(0.25);
        // A quarter second of audio for each quarter-second step, so the output keeps pace with
        // the transition.
        const Frames out = Render(Rate / 4);
        // Within a block the gain glides: no sample louder than the one before.
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_LE(out.Left(i), previous + Tolerance) << "frame " << frame << " sample " << i;
            previous = out.Left(i);
        }
        // The last sample shows where the gain has got to by the end of the block.
        levels.push_back(out.Left(out.size() - 1));
    }
    EXPECT_GT(levels[0], levels[1]);
    EXPECT_GT(levels[1], levels[2]);
    // The fourth step, index 3, completes the one-second transition, so these two blocks come
    // after it and must be silent.
    EXPECT_NEAR(levels[4], 0.0f, Tolerance);
    EXPECT_NEAR(levels[5], 0.0f, Tolerance);
}

TEST_F(AudioRendererTest, DuckingLowersTheMusicOnlyWhileTheTriggerSounds) {
    AudioSource& song = Play(Level(0.5f, 4.0f), music);
    song.SetLoop(true);
    EXPECT_NEAR(Render(4).Left(3), 0.5f, Tolerance);
    // The trigger plays a clip of zeros: it adds nothing to the output, so the drop from 0.5 to
    // 0.25 is the ducking alone. Ducking therefore depends on the source playing and not on its
    // loudness.
    AudioSource& jingle = Play(Level(0.0f, 0.5f), duck);
    // The gain glides to the ducked level over one block and stays there.
    EXPECT_NEAR(Render(4).Left(3), 0.25f, Tolerance);
    // The first frame of the next block is already at the ducked level, so the glide is not
    // repeated.
    EXPECT_NEAR(Render(4).Left(0), 0.25f, Tolerance);
    jingle.Stop();
    // Once the trigger has stopped, the gain glides back to full level within one block.
    EXPECT_NEAR(Render(4).Left(3), 0.5f, Tolerance);
}

// A clip made from a length alone has no samples to mix, yet its source counts as playing.
// Rendering leaves the source's time at 0.5, so it reads the position without advancing it.
TEST_F(AudioRendererTest, ClipWithoutSamplesIsSilentAndNothingChangesTheModel) {
    AudioSource& source = Play(Assets::Create<AudioClip>("declared", 1.0f), music);
    source.SetTime(0.5f);
    const Frames out = Render(32);
    EXPECT_EQ(out.Peak(), 0.0f);
    EXPECT_EQ(source.time(), 0.5f);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace engine
