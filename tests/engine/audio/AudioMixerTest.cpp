/*
 * Checks the mixer's parameters, snapshots and groups against a small layout that BuildMain sets
 * up. Parameter values move as the engine steps, so the tests start a transition, step in quarter
 * seconds and compare the decibels at each point. A value set by SetFloat hides the snapshot's
 * value until it is cleared. AudioRecorder gives a second view of the same transitions and values.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMixerRegistry.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Linear steps of a quarter of the way in float dB.
constexpr float Tolerance = 1e-4f;

// A free function, because the fixture calls it directly and the registry test passes its address
// as the builder. MusicOnly leaves SfxVolume out on purpose, to show what a snapshot does with a
// parameter it does not mention.
void BuildMain(AudioMixer& mixer) {
    AudioMixerGroup& music = mixer.AddGroup("Music");
    mixer.AddGroup("Jingles", &music);
    mixer.AddGroup("Sfx");
    mixer.ExposeParameter("MusicVolume", 0.0f).ExposeParameter("SfxVolume", -5.0f);
    mixer.AddSnapshot("Normal").SetValue("MusicVolume", 0.0f).SetValue("SfxVolume", -5.0f);
    mixer.AddSnapshot("Quiet").SetValue("MusicVolume", -20.0f).SetValue("SfxVolume", -15.0f);
    mixer.AddSnapshot("MusicOnly").SetValue("MusicVolume", -40.0f);
}

class AudioMixerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mixer = &Assets::Create<AudioMixer>("Main");
        BuildMain(*mixer);
    }
    void TearDown() override {
        AudioMixerRegistry::Clear();
        EngineFixture::TearDown();
    }

    float Value(const std::string& name) const {
        // A value that no test expects, so a failed lookup cannot pass for a real reading.
        float dB = 1234.0f;
        EXPECT_TRUE(mixer->GetFloat(name, dB)) << name;
        return dB;
    }

    AudioMixer* mixer = nullptr;
};

TEST_F(AudioMixerTest, SnapshotTransitionReachesItsValuesOverRealTime) {
    // Slow motion must not slow a mixer transition.
    Time::SetTimeScale(0.25f);
    // Moves the clock off zero first, so that the start time recorded below is distinguishable. It
    // is 0.25 there and not 0.0625, which a scaled clock would give.
    Engine::Step(0.25);
    mixer->FindSnapshot("Quiet")->TransitionTo(1.0f);
    // Starting a transition changes nothing until the next step.
    EXPECT_EQ(Value("MusicVolume"), 0.0f);

    struct Frame {
        float music;
        float sfx;
    };
    // Over four steps music falls 20 dB, 5 at a time, and effects fall 10 dB, 2.5 at a time. The
    // fifth row shows that the values stay put once the transition is over.
    const Frame frames[] = {
        {-5.0f, -7.5f}, {-10.0f, -10.0f}, {-15.0f, -12.5f}, {-20.0f, -15.0f}, {-20.0f, -15.0f}};
    int index = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(++index));
        Engine::Step(0.25);
        EXPECT_NEAR(Value("MusicVolume"), f.music, Tolerance);
        EXPECT_NEAR(Value("SfxVolume"), f.sfx, Tolerance);
    }

    ASSERT_EQ(AudioRecorder::snapshotTransitions().size(), 1u);
    const AudioRecorder::SnapshotTransition& t = AudioRecorder::snapshotTransitions().front();
    EXPECT_EQ(t.snapshot, "Quiet");
    EXPECT_EQ(t.mixer.get(), mixer);
    EXPECT_DOUBLE_EQ(t.time, 0.25);
    EXPECT_EQ(t.seconds, 1.0f);
}

TEST_F(AudioMixerTest, SnapshotTransitionsStartFromWhereTheValuesAre) {
    struct Case {
        const char* name;
        float seconds;
        float musicAtOnce;
        float sfxAfterTwoFrames;
    };
    const Case cases[] = {
        // A parameter the snapshot leaves out goes to its default.
        {"at once", 0.0f, -40.0f, -5.0f},
        {"over a second", 1.0f, -20.0f, -10.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Puts both values at a known start, -20 and -15, whatever the previous case left behind.
        mixer->FindSnapshot("Quiet")->TransitionTo(0.0f);
        mixer->FindSnapshot("MusicOnly")->TransitionTo(k.seconds);
        // A transition of zero seconds applies without a step, giving -40 here, while a timed one
        // still reads -20.
        EXPECT_EQ(Value("MusicVolume"), k.musicAtOnce);
        // Two frames are half of the one-second case, so effects have gone from -15 halfway to -5,
        // which is -10.
        Engine::RunFrames(2, 0.25);
        EXPECT_NEAR(Value("SfxVolume"), k.sfxAfterTwoFrames, Tolerance);
    }
}

TEST_F(AudioMixerTest, SetFloatOverridesSnapshotsUntilClearFloat) {
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    EXPECT_TRUE(mixer->IsOverridden("MusicVolume"));
    // The override hides the music but does not stop its transition. After 0.25 of 0.5 seconds the
    // hidden value is halfway from 0 to -20, and that is what reappears when the override is
    // cleared.
    mixer->FindSnapshot("Quiet")->TransitionTo(0.5f);
    Engine::Step(0.25);
    EXPECT_EQ(Value("MusicVolume"), -80.0f);
    EXPECT_NEAR(Value("SfxVolume"), -10.0f, Tolerance);

    // Back under snapshot control, where the transition has got to meanwhile.
    ASSERT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_NEAR(Value("MusicVolume"), -10.0f, Tolerance);
    Engine::Step(0.25);
    EXPECT_NEAR(Value("MusicVolume"), -20.0f, Tolerance);

    ASSERT_TRUE(mixer->SetFloat("SfxVolume", 3.0f));
    // Without this flag the loop would pass even if the recorder had no entry for the parameter.
    bool seen = false;
    for (const AudioRecorder::ParameterValue& p : AudioRecorder::parameters()) {
        if (p.mixer.get() == mixer && p.parameter == "SfxVolume") {
            seen = true;
            EXPECT_EQ(p.dB, 3.0f);
            EXPECT_TRUE(p.overridden);
        }
    }
    EXPECT_TRUE(seen);
}

TEST_F(AudioMixerTest, UnknownParameterOrSnapshotAnswersNoWithoutChange) {
    LogCapture log;
    float dB = 7.0f;
    EXPECT_FALSE(mixer->SetFloat("Nope", -3.0f));
    EXPECT_FALSE(mixer->GetFloat("Nope", dB));
    // A failed GetFloat leaves the caller's variable as it was.
    EXPECT_EQ(dB, 7.0f);
    EXPECT_FALSE(mixer->ClearFloat("Nope"));
    EXPECT_EQ(mixer->FindSnapshot("Nope"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

// Matching works on whole path segments at the end of a path: "Music" finds one group although
// Master/Music/Jingles contains the word too, and "usic" finds none. The four groups are the
// master and the three added ones.
TEST_F(AudioMixerTest, GroupsAreFoundByTheEndOfTheirPath) {
    const auto jingles = mixer->FindMatchingGroups("Music/Jingles");
    ASSERT_EQ(jingles.size(), 1u);
    EXPECT_EQ(jingles[0]->path(), "Master/Music/Jingles");
    EXPECT_EQ(mixer->FindMatchingGroups("Music").size(), 1u);
    EXPECT_EQ(mixer->FindMatchingGroups("Master").front(), &mixer->master());
    EXPECT_TRUE(mixer->FindMatchingGroups("usic").empty());
    EXPECT_EQ(mixer->groups().size(), 4u);
}

// The first load runs the registered builder and names the mixer after the last part of the path;
// a repeated load returns the same object.
TEST_F(AudioMixerTest, LoadsFromTheRegistryAndReadsNullOnceFreed) {
    AudioMixerRegistry::Register("audio/Shop", &BuildMain);
    AudioMixer* shop = Resources::Load<AudioMixer>("audio/Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->name(), "Shop");
    EXPECT_EQ(Resources::Load<AudioMixer>("audio/Shop"), shop);
    EXPECT_EQ(Resources::Load<AudioMixer>("audio/Missing"), nullptr);

    AudioSource& source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source.SetOutputAudioMixerGroup(shop->FindMatchingGroups("Sfx").front());
    const Ref<AudioMixer> ref(shop);
    const Ref<AudioMixerGroup> group(source.outputAudioMixerGroup());
    // Takes the mixer's groups with it at once, so the references and the source's output must
    // read null with no frame in between. The step at the end shows that the engine still runs
    // with a source whose group is gone.
    DestroyImmediate(shop);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(group.get(), nullptr);
    EXPECT_EQ(source.outputAudioMixerGroup(), nullptr);
    Engine::Step(0.25);
}

}  // namespace
}  // namespace engine
