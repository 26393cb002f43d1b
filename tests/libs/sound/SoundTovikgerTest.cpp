/*
 * Drives SoundTovikger through its public calls and checks the outcome in the mixer's decibel
 * values and in the plays, stops and snapshot transitions kept by AudioRecorder. The fixture
 * registers short clips, wires five sources and a mixer to a manager, and wakes it only when it is
 * complete. Music alternates between two sources that mixer snapshots fade between, while effects
 * and voices use the other three. Game time moves when a test steps the engine, so playlists and
 * the repeat limit can be worked out frame by frame.
 */
#include "libs/sound/SoundTovikger.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/EngineFixture.h"
#include "tests/libs/RandomScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tovik::SoundTovikger {
namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioRecorder;
using engine::AudioSource;
using Kind = AudioRecorder::Kind;

// Frames of an eighth of a second keep game time exact in binary.
constexpr double Frame = 0.125;

// Supplies the names the manager works with: three volume parameters and, for each of the two
// music sources, a plain and a low-pass snapshot.
void BuildMixer(AudioMixer& mixer) {
    mixer.ExposeParameter("MasterVolume").ExposeParameter("BgmVolume").ExposeParameter("SfxVolume");
    for (const char* name : {"Music1", "Music1Lowpass", "Music2", "Music2Lowpass"}) {
        mixer.AddSnapshot(name);
    }
}

class SoundTovikgerTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Tracks last 0.5 s, which is four frames, so a playlist changes track within a few steps.
        // They are requested by path, such as "music/t1", but recorded under the clip name "t1".
        for (const char* track : {"music/t1", "music/t2", "music/t3"}) {
            engine::AudioClipRegistry::Register(track, 0.5f);
        }
        engine::AudioClipRegistry::Register("sfx/click", 0.1f);
    }
    void TearDown() override {
        // Clips stay registered when a test restarts the engine midway, and those tests count on
        // it, so the registry has to be emptied here.
        engine::AudioClipRegistry::Clear();
        EngineFixture::TearDown();
    }

    // A manager with its five sources on one inactive object, woken once everything is set.
    SoundTovikger& Build(AudioMixer* mixer) {
        const engine::Ref<engine::GameObject> go = engine::GameObject::Create("Sound");
        // On an active object the manager would wake inside AddComponent, while its mixer is still
        // unset, and turn to the fallback lookup.
        go->SetActive(false);
        for (AudioSource** source : {&music1, &music2, &sfx, &duckBgm, &duckAll}) {
            *source = &go->AddComponent<AudioSource>();
            (*source)->SetPlayOnAwake(false);
        }
        SoundTovikger& manager = go->AddComponent<SoundTovikger>();
        manager.SetMixer(mixer);
        manager.SetMusicSources(music1, music2);
        manager.SetSfxSource(sfx);
        manager.SetDuckBgmSource(duckBgm);
        manager.SetDuckAllSource(duckAll);
        go->SetActive(true);
        return manager;
    }

    // Also fills the `mixer` field, which Db reads; Build only passes its argument on to the
    // manager.
    SoundTovikger& BuildWithMixer() {
        mixer = &engine::Assets::Create<AudioMixer>("Main");
        BuildMixer(*mixer);
        return Build(mixer);
    }

    // Reads the parameter from the mixer itself, so a wrong value cannot hide behind the manager's
    // own getters.
    float Db(const std::string& parameter) const {
        // A value no test expects, so a missing parameter fails the caller's comparison too.
        // ASSERT_TRUE is not an option in a function that returns a value.
        float dB = 1234.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, dB)) << parameter;
        return dB;
    }

    // Clip names of the plays on the music sources, in order.
    static std::vector<std::string> MusicPlays(const AudioSource* a, const AudioSource* b) {
        std::vector<std::string> names;
        // Both sources are read as one list, because successive tracks alternate between them.
        for (const AudioRecorder::Entry& entry : AudioRecorder::EntriesOf(Kind::Play)) {
            if (entry.source.get() == a || entry.source.get() == b) {
                names.push_back(entry.clipName);
            }
        }
        return names;
    }

    // Each name tells both the music source in use and whether the low-pass was on at that moment.
    static std::vector<std::string> Transitions() {
        std::vector<std::string> names;
        for (const AudioRecorder::SnapshotTransition& t : AudioRecorder::snapshotTransitions()) {
            names.push_back(t.snapshot);
        }
        return names;
    }

    // A refused effect leaves no entry, so this counts the plays that were actually let through.
    static std::size_t OneShotsOn(const AudioSource* source) {
        std::size_t count = 0;
        for (const AudioRecorder::Entry& entry : AudioRecorder::EntriesOf(Kind::OneShot)) {
            count += entry.source.get() == source ? 1 : 0;
        }
        return count;
    }

    // Set while a manager is built. After Engine::Shutdown they are stale until the next build.
    AudioMixer* mixer = nullptr;
    AudioSource* music1 = nullptr;
    AudioSource* music2 = nullptr;
    AudioSource* sfx = nullptr;
    AudioSource* duckBgm = nullptr;
    AudioSource* duckAll = nullptr;
};

// Levels are clamped to 0..1, and the listed points follow dB = 100 * level - 80: 0.7 gives -10,
// 0.8 gives 0, and 1.5 is first cut to 1 and gives 20. The getter returns the clamped level.
TEST_F(SoundTovikgerTest, VolumeLevelsMapOntoDecibels) {
    SoundTovikger& manager = BuildWithMixer();
    struct Case {
        float level;
        float dB;
        float readBack;
    };
    const Case cases[] = {
        {0.8f, 0.0f, 0.8f},  {0.0f, -80.0f, 0.0f}, {-1.0f, -80.0f, 0.0f},
        {1.5f, 20.0f, 1.0f}, {0.7f, -10.0f, 0.7f}, {1.0f, 20.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        manager.SetMasterVolume(c.level);
        EXPECT_FLOAT_EQ(Db("MasterVolume"), c.dB);
        EXPECT_FLOAT_EQ(manager.MasterVolume(), c.readBack);
    }
}

// A volume set during a mute is remembered but not sent on: the mixer stays at -80 dB and the
// getter returns 0. Unmuting then applies the remembered 0.7, which is -10 dB.
TEST_F(SoundTovikgerTest, MutedChannelKeepsTheLastVolumeForUnmuting) {
    struct Case {
        const char* name;
        const char* parameter;
        // Member pointers let one sequence run on both channels. The call needs the parentheses in
        // (manager.*c.mute)(true), because a call binds tighter than .* does.
        void (SoundTovikger::*mute)(bool);
        void (SoundTovikger::*setVolume)(float);
        float (SoundTovikger::*volume)() const;
    };
    const Case cases[] = {
        {"music", "BgmVolume", &SoundTovikger::SetMuteMusic, &SoundTovikger::SetBgmVolume,
         &SoundTovikger::BgmVolume},
        {"effects", "SfxVolume", &SoundTovikger::SetMuteSfx, &SoundTovikger::SetSfxVolume,
         &SoundTovikger::SfxVolume},
    };
    SoundTovikger& manager = BuildWithMixer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (manager.*c.mute)(true);
        EXPECT_FLOAT_EQ(Db(c.parameter), -80.0f);
        (manager.*c.setVolume)(0.7f);
        EXPECT_FLOAT_EQ(Db(c.parameter), -80.0f);
        EXPECT_FLOAT_EQ((manager.*c.volume)(), 0.0f);

        (manager.*c.mute)(false);
        EXPECT_FLOAT_EQ(Db(c.parameter), -10.0f);
        (manager.*c.setVolume)(0.8f);
        EXPECT_FLOAT_EQ(Db(c.parameter), 0.0f);
        EXPECT_FLOAT_EQ((manager.*c.volume)(), 0.8f);
    }
    // Only the music mute holds the playlist back.
    EXPECT_EQ(manager.Mode(), SoundTovikger::PlayMode::PlayingMusic);
    manager.SetMuteMusic(true);
    EXPECT_EQ(manager.Mode(), SoundTovikger::PlayMode::Silence);
}

// A clip is refused while the allowed number of its plays has already been accepted within the
// last 0.3 s.
TEST_F(SoundTovikgerTest, SameSoundLimitRefusesPlaysRepeatedTooFast) {
    struct Case {
        const char* name;
        int maxCount;
        bool exempt;
        std::vector<int> playsPerFrame;  // frames of 0.125 s, the first at 0.125 s
        std::size_t heard;
    };
    // With limit 3 and {4, 0, 1, 1}, three plays are heard at 0.125 s. The one at 0.375 s comes
    // 0.25 s later and is refused; the one at 0.5 s comes 0.375 s later and makes the fourth. With
    // limit 0, {2, 1, 0, 2} is heard once at 0.125 s and once at 0.5 s.
    const Case cases[] = {
        // Three in the first frame, then the window of 0.3 s from the first of them.
        {"fourth in the window is silent", 3, false, {4}, 3},
        {"refused plays do not extend the window", 3, false, {4, 0, 1, 1}, 4},
        {"the window slides over the accepted plays", 3, false, {3, 0, 0, 4}, 6},
        {"an exempt clip is never refused", 3, true, {10, 10}, 20},
        {"a limit below one counts as one", 0, false, {2, 1, 0, 2}, 2},
        {"a negative limit counts as one", -4, false, {3, 0, 0, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A restart sets game time back to zero and drops the previous manager, so plays of one
        // case cannot count against the next.
        engine::Engine::Shutdown();
        engine::Engine::Init(Seed);
        SoundTovikger& manager = BuildWithMixer();
        manager.SetMaxSameSoundsCount(c.maxCount);
        if (c.exempt) {
            // Clips listed here are the ones exempt from the limit. They are matched by clip name,
            // not by the path "sfx/click".
            manager.SetLimitedSfxs({"click"});
        }
        for (const int plays : c.playsPerFrame) {
            // All plays between two steps share one game time, so a burst falls into the window at
            // a single instant.
            engine::Engine::Step(Frame);
            for (int i = 0; i < plays; ++i) {
                manager.PlaySfx("sfx/click");
            }
        }
        EXPECT_EQ(OneShotsOn(sfx), c.heard);
    }
}

TEST_F(SoundTovikgerTest, EffectsGoToTheSourceOfTheirDuckType) {
    SoundTovikger& manager = BuildWithMixer();
    struct Case {
        const char* name;
        SoundTovikger::DuckType duck;
        AudioSource* source;
    };
    const Case cases[] = {
        {"plain", SoundTovikger::DuckType::None, sfx},
        {"music ducking", SoundTovikger::DuckType::MusicOnly, duckBgm},
        {"all ducking", SoundTovikger::DuckType::AllSources, duckAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A clip of its own for each case identifies the entry and keeps the same-sound limit out
        // of play.
        AudioClip& clip = engine::Assets::Create<AudioClip>(c.name, 0.2f);
        manager.PlaySfx(&clip, c.duck);
        const std::vector<AudioRecorder::Entry> shots = AudioRecorder::EntriesOf(Kind::OneShot);
        ASSERT_FALSE(shots.empty());
        EXPECT_EQ(shots.back().source.get(), c.source);
        EXPECT_EQ(shots.back().clipName, c.name);
    }
    // The cast selects the overload that takes a clip. Neither a null clip nor an unregistered
    // path records anything, so the count stays at three.
    manager.PlaySfx(static_cast<AudioClip*>(nullptr));
    manager.PlaySfx("sfx/missing");
    EXPECT_EQ(AudioRecorder::EntriesOf(Kind::OneShot).size(), 3u);

    manager.StopSfx();
    // One stop for each of the three effect sources.
    EXPECT_EQ(AudioRecorder::EntriesOf(Kind::Stop).size(), 3u);
}

// A new track starts on the music source not in use, and the snapshot named after that source
// fades it in. Without a fade time in the call, 1.5 s is used.
TEST_F(SoundTovikgerTest, NewTrackCrossFadesToTheOtherSource) {
    SoundTovikger& manager = BuildWithMixer();
    AudioClip& a = engine::Assets::Create<AudioClip>("a", 10.0f);
    AudioClip& b = engine::Assets::Create<AudioClip>("b", 10.0f);

    manager.PlayMusic(&a);
    EXPECT_EQ(music1->clip(), &a);
    EXPECT_TRUE(music1->loop());
    EXPECT_TRUE(music1->isPlaying());
    ASSERT_EQ(AudioRecorder::snapshotTransitions().size(), 1u);
    EXPECT_EQ(AudioRecorder::snapshotTransitions().back().snapshot, "Music1");
    EXPECT_FLOAT_EQ(AudioRecorder::snapshotTransitions().back().seconds, 1.5f);

    // The clip that already sounds changes nothing.
    engine::Engine::Step(Frame);
    manager.PlayMusic(&a);
    EXPECT_EQ(AudioRecorder::snapshotTransitions().size(), 1u);
    EXPECT_EQ(MusicPlays(music1, music2), (std::vector<std::string>{"a"}));

    manager.PlayMusic(&b, 0.5f);
    EXPECT_EQ(music2->clip(), &b);
    EXPECT_EQ(AudioRecorder::snapshotTransitions().back().snapshot, "Music2");
    EXPECT_FLOAT_EQ(AudioRecorder::snapshotTransitions().back().seconds, 0.5f);
    // The old track fades out under the snapshot but keeps playing.
    EXPECT_TRUE(music1->isPlaying());
    EXPECT_TRUE(manager.IsMusicPlaying());

    // Back to the first source for the next track.
    manager.PlayMusic(&a);
    // The last call is not skipped although music1 still plays `a`: the current track is `b`, so
    // `a` counts as new again.
    EXPECT_EQ(Transitions(), (std::vector<std::string>{"Music1", "Music2", "Music1"}));
}

// The low-pass state is independent of the music source, and each transition combines the two. A
// repeated Lowpass(true) adds no transition.
TEST_F(SoundTovikgerTest, LowpassSwitchesOnceAndStaysOnForNewTracks) {
    SoundTovikger& manager = BuildWithMixer();
    AudioClip& a = engine::Assets::Create<AudioClip>("a", 10.0f);
    AudioClip& b = engine::Assets::Create<AudioClip>("b", 10.0f);
    manager.PlayMusic(&a);

    manager.Lowpass(true);
    manager.Lowpass(true);
    ASSERT_EQ(AudioRecorder::snapshotTransitions().size(), 2u);
    EXPECT_FLOAT_EQ(AudioRecorder::snapshotTransitions().back().seconds, 0.4f);

    manager.PlayMusic(&b);
    manager.Lowpass(false);
    manager.PlayMusic(&a);
    // In order: `a` on source 1, low-pass on, `b` on source 2 with low-pass still on, low-pass
    // off, `a` on source 1.
    EXPECT_EQ(Transitions(), (std::vector<std::string>{"Music1", "Music1Lowpass", "Music2Lowpass",
                                                       "Music2", "Music1"}));
    EXPECT_FALSE(manager.IsLowpassOn());
}

// Plays five tracks from a list of three, so that wrapping is covered, with scripted draws to make
// the random orders predictable.
TEST_F(SoundTovikgerTest, PlaylistFollowsItsOrder) {
    struct Case {
        const char* name;
        SoundTovikger::PlayingOrder order;
        std::vector<std::pair<int, int>> draws;  // (index, count) in draw order
        std::vector<std::string> plays;
    };
    using Order = SoundTovikger::PlayingOrder;
    // The shuffle turns t1, t2, t3 into t3, t2, t1 and then t2, t3, t1. The random case draws 2,
    // (2), 0, 1, (1), (1), 2, 0, where the bracketed repeats are discarded, and so plays t3, t1,
    // t2, t3, t1.
    const Case cases[] = {
        {"list order wraps", Order::Default, {}, {"t1", "t2", "t3", "t1", "t2"}},
        // Fisher-Yates from the back: swap(0, 2), then swap(0, 1).
        {"shuffled once, kept on wrapping",
         Order::Shuffle,
         {{0, 3}, {0, 2}},
         {"t2", "t3", "t1", "t2", "t3"}},
        // A draw equal to the previous track is drawn again.
        {"random never repeats at once",
         Order::Random,
         {{2, 3}, {2, 3}, {0, 3}, {1, 3}, {1, 3}, {1, 3}, {2, 3}, {0, 3}},
         {"t3", "t1", "t2", "t3", "t1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Shutdown();
        engine::Engine::Init(Seed);
        SoundTovikger& manager = BuildWithMixer();
        manager.SetPlaylistPlayingOrder(c.order);
        // A playlist advances only while music is unmuted, and a new manager starts out muted.
        manager.SetMuteMusic(false);
        // Has to be in place before PlayMusic, which already draws for the shuffle or for the
        // first random track.
        Tovik::test::RandomScript script;
        for (const auto& [index, count] : c.draws) {
            script.Index(index, count);
        }
        manager.PlayMusic(std::vector<std::string>{"music/t1", "music/t2", "music/t3"});
        EXPECT_EQ(manager.Mode(), SoundTovikger::PlayMode::NeedMusicSwitch);
        // The playlist moves on when a track ends, which a looping one would not do.
        EXPECT_FALSE(music1->loop());
        // Half-second tracks under 0.125 s frames: a track started in an update ends in the
        // audio phase four frames later, and the next starts in the update after that.
        engine::Engine::RunFrames(4 * 5, Frame);
        // The first track starts in PlayMusic, the others in frames 5, 9, 13 and 17. A sixth would
        // need frame 21.
        EXPECT_EQ(MusicPlays(music1, music2), c.plays);
        // A draw left over would mean that fewer repeats were discarded, or fewer tracks chosen,
        // than scripted.
        EXPECT_EQ(script.drawsLeft(), 0u);
    }
}

// While music is muted the first track still plays through, but the next one is held back until
// the mute is lifted.
TEST_F(SoundTovikgerTest, PlaylistWaitsForMusicToBeUnmuted) {
    SoundTovikger& manager = BuildWithMixer();
    manager.PlayMusic("music/t1", {"music/t2"});
    // Eight frames are 1 s, twice the length of t1, so a second track would have had time to
    // start.
    engine::Engine::RunFrames(8, Frame);
    EXPECT_EQ(MusicPlays(music1, music2), (std::vector<std::string>{"t1"}));
    EXPECT_FALSE(manager.IsMusicPlaying());

    manager.SetMuteMusic(false);
    engine::Engine::Step(Frame);
    EXPECT_EQ(MusicPlays(music1, music2), (std::vector<std::string>{"t1", "t2"}));

    manager.SetMuteMusic(true);
    // t2 runs out during these frames, and nothing follows it because music is muted again.
    engine::Engine::RunFrames(8, Frame);
    EXPECT_EQ(MusicPlays(music1, music2).size(), 2u);
}

// A single path is not handled as a playlist: the track loops, and nothing subscribes to
// OnPlaylistTrackChange.
TEST_F(SoundTovikgerTest, SinglePathPlaysOneLoopingTrack) {
    SoundTovikger& manager = BuildWithMixer();
    manager.SetMuteMusic(false);
    struct Case {
        const char* name;
        void (*play)(SoundTovikger&);
    };
    const Case cases[] = {
        {"array of one",
         [](SoundTovikger& m) { m.PlayMusic(std::vector<std::string>{"music/t1"}); }},
        {"first without others", [](SoundTovikger& m) { m.PlayMusic("music/t2", {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.play(manager);
        EXPECT_EQ(manager.Mode(), SoundTovikger::PlayMode::PlayingMusic);
        EXPECT_EQ(manager.OnPlaylistTrackChange.count(), 0u);
        // 1.5 s is three times the length of the clip, so only a looping track is still playing
        // afterwards.
        engine::Engine::RunFrames(12, Frame);
        EXPECT_TRUE(manager.IsMusicPlaying());
    }
    EXPECT_EQ(MusicPlays(music1, music2), (std::vector<std::string>{"t1", "t2"}));

    // Nothing to play.
    manager.PlayMusic(std::vector<std::string>{});
    manager.PlayMusic("", {"music/t3"});
    EXPECT_EQ(MusicPlays(music1, music2).size(), 2u);
}

// Starting a list again must leave one subscription to OnPlaylistTrackChange; a second would
// advance the list twice whenever a track ends.
TEST_F(SoundTovikgerTest, RestartedPlaylistAdvancesOncePerTrack) {
    SoundTovikger& manager = BuildWithMixer();
    manager.SetMuteMusic(false);
    const std::vector<std::string> list{"music/t1", "music/t2", "music/t3"};
    manager.PlayMusic(list);
    manager.PlayMusic(list);
    EXPECT_EQ(manager.OnPlaylistTrackChange.count(), 1u);

    // The restart finds its first track already sounding; each later one starts in the update
    // after the previous has ended.
    engine::Engine::RunFrames(10, Frame);
    // t1 is listed once despite two PlayMusic calls. t2 starts in frame 5 and t3 in frame 9, and a
    // fourth track would not start before frame 13.
    EXPECT_EQ(MusicPlays(music1, music2), (std::vector<std::string>{"t1", "t2", "t3"}));
}

// Stopping returns the mode from NeedMusicSwitch to PlayingMusic, not to Silence, and removes the
// subscription so that no further track is started.
TEST_F(SoundTovikgerTest, StopMusicEndsThePlaylistAndKeepsMusicOn) {
    SoundTovikger& manager = BuildWithMixer();
    manager.SetMuteMusic(false);
    manager.PlayMusic(std::vector<std::string>{"music/t1", "music/t2"});
    manager.StopMusic();
    EXPECT_FALSE(manager.IsMusicPlaying());
    EXPECT_EQ(manager.Mode(), SoundTovikger::PlayMode::PlayingMusic);
    EXPECT_EQ(manager.OnPlaylistTrackChange.count(), 0u);
    engine::Engine::RunFrames(8, Frame);
    EXPECT_EQ(MusicPlays(music1, music2), (std::vector<std::string>{"t1"}));
}

// Voices use the music-ducking source, which holds one clip at a time, so a new voice cuts off the
// one before.
TEST_F(SoundTovikgerTest, VoiceReplacesThePreviousOneOnTheDuckingSource) {
    SoundTovikger& manager = BuildWithMixer();
    AudioClip& hello = engine::Assets::Create<AudioClip>("hello", 1.0f);
    // With a delay the source reports playing at once, but the play is recorded only after 0.5 s,
    // which is four frames.
    manager.PlayVoice(&hello, 0.5f);
    EXPECT_EQ(duckBgm->clip(), &hello);
    EXPECT_TRUE(duckBgm->isPlaying());
    EXPECT_TRUE(AudioRecorder::EntriesOf(Kind::Play).empty());
    engine::Engine::RunFrames(4, Frame);
    ASSERT_EQ(AudioRecorder::EntriesOf(Kind::Play).size(), 1u);

    // `hello` lasts 1 s and has only just begun, so this interrupts it. Without a delay the play
    // is recorded immediately.
    manager.PlayVoice("sfx/click");
    EXPECT_EQ(duckBgm->clip()->name(), "click");
    EXPECT_EQ(AudioRecorder::EntriesOf(Kind::Play).back().clipName, "click");
    manager.StopVoice();
    EXPECT_FALSE(duckBgm->isPlaying());
}

TEST_F(SoundTovikgerTest, MissingMixerFallsBackToTheResource) {
    // Registered before the manager is built, because the lookup happens while it wakes.
    AudioMixer& fallback = engine::Resources::Register<AudioMixer>(
        "AudioMixer", std::make_unique<AudioMixer>("AudioMixer"));
    BuildMixer(fallback);
    // Build does not set this field, and Db needs it.
    mixer = &fallback;
    SoundTovikger& manager = Build(nullptr);
    EXPECT_EQ(manager.Mixer(), &fallback);
    manager.SetBgmVolume(0.7f);
    EXPECT_FLOAT_EQ(Db("BgmVolume"), -10.0f);
}

TEST_F(SoundTovikgerTest, WithoutAnyMixerItWarnsOnceAndStaysSilent) {
    // Has to start before Build, since the warning is logged as the manager wakes.
    engine::LogCapture capture;
    SoundTovikger& manager = Build(nullptr);
    AudioClip& a = engine::Assets::Create<AudioClip>("a", 1.0f);

    manager.SetMuteMusic(false);
    manager.SetMasterVolume(1.0f);
    manager.SetBgmVolume(0.5f);
    manager.PlayMusic(&a);
    manager.PlayMusic(std::vector<std::string>{"music/t1", "music/t2"});
    manager.Lowpass(true);
    manager.PlaySfx(&a, SoundTovikger::DuckType::AllSources);
    manager.PlayVoice(&a);
    manager.Reset();
    engine::Engine::RunFrames(8, Frame);

    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning, "Can't find AudioMixer in the project!"));
    EXPECT_TRUE(AudioRecorder::entries().empty());
    EXPECT_TRUE(AudioRecorder::snapshotTransitions().empty());
    // The level is read from the mixer, so without one it is 0 despite SetMasterVolume(1.0f).
    EXPECT_FLOAT_EQ(manager.MasterVolume(), 0.0f);
    EXPECT_FALSE(manager.IsMusicPlaying());
}

// The instance must be gone as soon as Destroy is called, not only after the next step, and must
// stay gone afterwards.
TEST_F(SoundTovikgerTest, InstanceFindsTheActiveManagerAndForgetsADestroyedOne) {
    EXPECT_EQ(SoundTovikger::Instance(), nullptr);
    SoundTovikger& manager = BuildWithMixer();
    EXPECT_EQ(SoundTovikger::Instance(), &manager);

    engine::Destroy(&manager.gameObject());
    EXPECT_EQ(SoundTovikger::Instance(), nullptr);
    engine::Engine::Step(Frame);
    EXPECT_EQ(SoundTovikger::Instance(), nullptr);
}

// A manager on a root object moves to the survivors scene, while one on a child stays in the scene
// it was created in.
TEST_F(SoundTovikgerTest, RootManagerSurvivesSceneLoads) {
    SoundTovikger& root = BuildWithMixer();
    EXPECT_EQ(root.gameObject().scene(), &engine::Scenes::survivors());

    const engine::Ref<engine::GameObject> parent = engine::GameObject::Create("Parent");
    const engine::Ref<engine::GameObject> child = engine::GameObject::Create("Child");
    // Parented before the component is added, because the manager wakes inside AddComponent and
    // its place in the hierarchy counts at that moment.
    child->transform().SetParent(&parent->transform());
    const engine::LogCapture capture;  // no mixer to wake with
    child->AddComponent<SoundTovikger>();
    EXPECT_EQ(child->scene(), &engine::Scenes::active());
}

}  // namespace
}  // namespace Tovik::SoundTovikger
