/*
 * Drives audio sources through stepped engine frames and checks them from two sides: the state a
 * source reports about itself and the entries AudioRecorder gathers about plays, stops and ends. A
 * test builds its source on the engine fixture, starts it, advances the clock by chosen frame
 * lengths and then reads the recorder by kind. The recorder is static and its entries add up, so
 * counts cover everything since the test began or since the last Clear. A LogCapture has to exist
 * before the call whose messages it counts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Kind = AudioRecorder::Kind;

// Float positions are summed from decimal frame lengths.
constexpr float AudioTolerance = 1e-5f;

class AudioSourceTest : public test::EngineFixture {
protected:
    AudioClip& Clip(const std::string& name, float length) {
        return Assets::Create<AudioClip>(name, length);
    }

    // A source that does not play by itself.
    AudioSource& AddSource(AudioClip* clip = nullptr, const std::string& name = "speaker") {
        // The component is added without a clip, and play on awake is off before the clip is set,
        // so nothing sounds until a test starts it.
        AudioSource& source = GameObject::Create(name)->AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(clip);
        return source;
    }
};

// In each row framesToEnd * frame * pitch equals the clip's one second, for example 5 * 0.1 * 2.
// The time scale has no part in that product, so even a scale of 0 must let the clip run to its
// end.
TEST_F(AudioSourceTest, ClipPlaysUntilItsLengthOfRealTimeHasPassed) {
    struct Case {
        const char* name;
        float timeScale;
        float pitch;
        double frame;
        int framesToEnd;
    };
    const Case cases[] = {
        {"normal", 1.0f, 1.0f, 0.1, 10},      {"slow motion", 0.25f, 1.0f, 0.1, 10},
        {"paused game", 0.0f, 1.0f, 0.1, 10}, {"quarter frames", 1.0f, 1.0f, 0.25, 4},
        {"double pitch", 1.0f, 2.0f, 0.1, 5},
    };
    AudioClip& second = Clip("second", 1.0f);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Time::SetTimeScale(k.timeScale);
        AudioSource& source = AddSource(&second);
        source.SetPitch(k.pitch);
        // Drops the entries of earlier cases, otherwise the count of one End below would fail from
        // the second case on.
        AudioRecorder::Clear();
        // The clock runs on from case to case, so the end is measured from here. It is the
        // unscaled clock because the scaled one would stand still in the paused case.
        const double start = Time::unscaledTimeAsDouble();
        source.Play();
        // Stops one frame short of the end, since the last step resets the position to 0 instead
        // of reaching the clip's length.
        for (int frame = 1; frame < k.framesToEnd; ++frame) {
            Engine::Step(k.frame);
            EXPECT_TRUE(source.isPlaying()) << "frame " << frame;
            EXPECT_NEAR(source.time(), frame * k.frame * k.pitch, AudioTolerance);
        }
        Engine::Step(k.frame);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(source.time(), 0.0f);
        const std::vector<AudioRecorder::Entry> ends = AudioRecorder::EntriesOf(Kind::End);
        ASSERT_EQ(ends.size(), 1u);
        // Pitch shortens the play in real time: at pitch 2 the one-second clip ends 0.5 seconds
        // after the start.
        EXPECT_NEAR(ends[0].time - start, 1.0 / k.pitch, 1e-9);
        Destroy(&source.gameObject());
    }
}

// 13 frames of 0.25 make 3.25 seconds, which is three full laps and 0.25 into the fourth. Wrapping
// records no End.
TEST_F(AudioSourceTest, LoopingClipNeverStopsAndWraps) {
    AudioSource& source = AddSource(&Clip("loop", 1.0f));
    source.SetLoop(true);
    source.Play();
    Engine::RunFrames(13, 0.25);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25f, AudioTolerance);
    EXPECT_TRUE(AudioRecorder::EntriesOf(Kind::End).empty());
}

TEST_F(AudioSourceTest, PlayDelayedIsPlayingWhileItWaits) {
    AudioSource& source = AddSource(&Clip("late", 0.5f));
    source.PlayDelayed(0.5f);
    EXPECT_TRUE(source.isPlaying());

    struct Frame {
        bool playing;
        float time;
        // Play entries recorded so far, not just in this frame.
        std::size_t plays;
    };
    // The delay runs out on frame 2, which records the Play with the position still at 0. Frame 3
    // moves to 0.25, and frame 4 reaches the length of 0.5, so the source stops and its position
    // returns to 0.
    const Frame frames[] = {{true, 0.0f, 0}, {true, 0.0f, 1}, {true, 0.25f, 1}, {false, 0.0f, 1}};
    int index = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(++index));
        Engine::Step(0.25);
        EXPECT_EQ(source.isPlaying(), f.playing);
        EXPECT_NEAR(source.time(), f.time, AudioTolerance);
        EXPECT_EQ(AudioRecorder::EntriesOf(Kind::Play).size(), f.plays);
    }
    // The entry carries the moment the sound starts, not the moment PlayDelayed was called.
    EXPECT_DOUBLE_EQ(AudioRecorder::EntriesOf(Kind::Play).front().time, 0.5);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    AudioSource& source = AddSource();
    LogCapture log;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.PlayDelayed(1.0f);
    EXPECT_FALSE(source.isPlaying());
    source.PlayOneShot(nullptr);
    // The count spans all three calls above, so together they may log this warning just once.
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "without a clip"), 1u);
    EXPECT_TRUE(AudioRecorder::entries().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingClipOrIsPlaying) {
    AudioClip& music = Clip("music", 2.0f);
    AudioClip& beep = Clip("beep", 0.5f);
    AudioSource& quiet = AddSource(nullptr, "quiet");
    // A one-shot brings its own clip, so it plays on a source that has none and leaves that
    // source's clip null.
    quiet.PlayOneShot(&beep);
    EXPECT_FALSE(quiet.isPlaying());
    EXPECT_EQ(quiet.clip(), nullptr);

    AudioSource& source = AddSource(&music);
    source.SetVolume(0.8f);
    source.Play();
    Engine::Step(0.25);
    // This beep runs from 0.25 to 0.75 and the next from 0.5 to 1.0, so they overlap for a quarter
    // of a second while the music plays on.
    source.PlayOneShot(&beep, 0.5f);
    Engine::Step(0.25);
    source.PlayOneShot(&beep, 0.5f);
    EXPECT_EQ(source.clip(), &music);
    EXPECT_TRUE(source.isPlaying());

    Engine::Step(0.25);  // the first beep has had its half second
    const std::vector<AudioRecorder::Entry> shots = AudioRecorder::EntriesOf(Kind::OneShot);
    ASSERT_EQ(shots.size(), 3u);
    // Index 0 is the quiet source's beep. The recorded volume is the source's times the call's:
    // 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(shots[1].volume, 0.4f);
    EXPECT_EQ(shots[1].clipName, "beep");
    std::vector<AudioRecorder::Entry> ends = AudioRecorder::EntriesOf(Kind::End);
    ASSERT_EQ(ends.size(), 2u);  // the quiet source's beep, then the first overlapping one
    EXPECT_EQ(ends[1].sourceName, "speaker");
    EXPECT_DOUBLE_EQ(ends[1].time, 0.75);
    EXPECT_TRUE(source.isPlaying());

    // Stop ends the clip and the second beep at once: neither ends by itself later.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Two more seconds pass the times at which the second beep (1.0) and the music (2.0) would
    // have ended, so a voice that survived Stop would add an End. The single Stop entry stands for
    // both.
    Engine::RunFrames(8, 0.25);
    EXPECT_EQ(AudioRecorder::EntriesOf(Kind::End).size(), 2u);
    EXPECT_EQ(AudioRecorder::EntriesOf(Kind::Stop).size(), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
    AudioSource& source = AddSource(&Clip("song", 1.0f));
    source.Play();
    Engine::Step(0.25);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // A whole clip length passes while paused. A position that kept moving would have reached the
    // end, not stayed at 0.25.
    Engine::RunFrames(4, 0.25);
    EXPECT_NEAR(source.time(), 0.25f, AudioTolerance);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    Engine::Step(0.25);
    EXPECT_NEAR(source.time(), 0.5f, AudioTolerance);
}

TEST_F(AudioSourceTest, RecordsPlaysWithTheirSettings) {
    AudioMixer& mixer = Assets::Create<AudioMixer>("Main");
    AudioMixerGroup& sfx = mixer.AddGroup("Sfx");
    AudioSource& source = AddSource(&Clip("coin", 1.0f), "till");
    source.SetVolume(0.5f);
    source.SetPitch(1.25f);
    source.SetMute(true);
    source.SetOutputAudioMixerGroup(&sfx);
    // Moves the clock off zero so that the entry's time can be told from a default value.
    Engine::Step(0.5);
    source.Play();

    ASSERT_EQ(AudioRecorder::entries().size(), 1u);
    const AudioRecorder::Entry& play = AudioRecorder::entries().front();
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_DOUBLE_EQ(play.time, 0.5);
    EXPECT_EQ(play.source.get(), &source);
    EXPECT_EQ(play.sourceName, "till");
    EXPECT_EQ(play.clipName, "coin");
    // Muting is recorded in its own flag and leaves the volume at the set value, not at 0.
    EXPECT_EQ(play.volume, 0.5f);
    EXPECT_EQ(play.pitch, 1.25f);
    EXPECT_EQ(play.group.get(), &sfx);
    EXPECT_TRUE(play.mute);
}

TEST_F(AudioSourceTest, BadSettingsAreRefusedOrClamped) {
    AudioSource& source = AddSource();
    source.SetPitch(1.5f);
    LogCapture log;
    // A negative pitch is refused with one error and the old value stays, whereas the volume and
    // time below are moved to the nearest allowed value.
    source.SetPitch(-1.0f);
    EXPECT_EQ(source.pitch(), 1.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    source.SetVolume(3.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetClip(&Clip("short", 0.5f));
    // The upper limit is the length of the current clip, so the clip has to be set first: 2.0
    // becomes 0.5.
    source.SetTime(2.0f);
    EXPECT_EQ(source.time(), 0.5f);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakePlaysAgain) {
    AudioClip& tune = Clip("tune", 4.0f);
    // The clip goes in with the constructor arguments, so it is already there when play on awake
    // starts the source.
    AudioSource& source = GameObject::Create("radio")->AddComponent<AudioSource>(&tune);
    EXPECT_TRUE(source.isPlaying());
    Engine::Step(0.25);

    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    LogCapture log;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "disabled source"), 1u);

    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    // Enabling starts the clip afresh. It doesn't resume at the 0.25 reached before.
    EXPECT_EQ(source.time(), 0.0f);
    // The Play refused while disabled leaves no entry, so just the two automatic starts and the
    // stop between them appear.
    const std::vector<Kind> expected{Kind::Play, Kind::Stop, Kind::Play};
    std::vector<Kind> kinds;
    for (const AudioRecorder::Entry& entry : AudioRecorder::entries()) {
        kinds.push_back(entry.kind);
    }
    EXPECT_EQ(kinds, expected);
}

TEST_F(AudioSourceTest, CopyKeepsSettingsAndStartsSilent) {
    AudioClip& hum = Clip("hum", 3.0f);
    const Ref<GameObject> shape = GameObject::CreateTemplate("fridge");
    AudioSource& original = shape->AddComponent<AudioSource>(&hum);
    original.SetVolume(0.3f);
    original.SetLoop(true);
    // The copy takes this setting too, which is why it is silent until Play is called on it.
    original.SetPlayOnAwake(false);

    const Ref<GameObject> copy = Instantiate(*shape);
    AudioSource* cloned = copy->GetComponent<AudioSource>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->clip(), &hum);
    EXPECT_EQ(cloned->volume(), 0.3f);
    EXPECT_TRUE(cloned->loop());
    EXPECT_FALSE(cloned->isPlaying());
    cloned->Play();
    Engine::Step(0.5);
    EXPECT_NEAR(cloned->time(), 0.5f, AudioTolerance);
}

TEST_F(AudioSourceTest, FreedClipReadsNullAndEndsThePlay) {
    AudioClip& clip = Clip("gone", 5.0f);
    AudioSource& source = AddSource(&clip);
    source.Play();
    source.PlayOneShot(&clip);
    Engine::Step(0.25);
    // Both the main play and the one-shot use this clip, so freeing it leaves the source with
    // nothing to sound.
    DestroyImmediate(&clip);
    EXPECT_EQ(source.clip(), nullptr);
    EXPECT_FALSE(source.isPlaying());
    Engine::Step(0.25);
    // The plays went with their clip, so Stop finds nothing to end and records nothing.
    source.Stop();
    EXPECT_TRUE(AudioRecorder::EntriesOf(Kind::Stop).empty());
}

TEST_F(AudioSourceTest, DestroyedSourceReadsNullAndFallsSilent) {
    AudioSource& source = AddSource(&Clip("alarm", 1.0f), "alarm");
    source.Play();
    const Ref<AudioSource> ref(source);
    Destroy(ref);
    // The reference reads null straight after Destroy, before another frame has run.
    EXPECT_EQ(ref.get(), nullptr);
    // Two seconds is twice the clip's length, time enough for a leftover voice to record an End.
    Engine::RunFrames(8, 0.25);
    EXPECT_TRUE(AudioRecorder::EntriesOf(Kind::End).empty());
    const std::vector<AudioRecorder::Entry> stops = AudioRecorder::EntriesOf(Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    // The entry outlives its source: the reference in it turns null, while the name is still
    // readable.
    EXPECT_EQ(stops[0].source.get(), nullptr);
    EXPECT_EQ(stops[0].sourceName, "alarm");
}

TEST_F(AudioSourceTest, RecorderKeepsTheRecentPlaysOfALongRunAtABoundedSize) {
    AudioClip& beep = Clip("beep", 0.1f);
    AudioSource& source = AddSource();
    // More than three times the limit, so old entries have to be dropped repeatedly during the
    // run.
    const std::size_t plays = AudioRecorder::MaxEntries * 3 + 7;
    for (std::size_t i = 0; i < plays; ++i) {
        // The volume serves as a serial number from 0.00 to 0.99, so neighbouring plays can be
        // told apart in the entries.
        source.PlayOneShot(&beep, static_cast<float>(i % 100) / 100.0f);
    }
    const std::vector<AudioRecorder::Entry>& entries = AudioRecorder::entries();
    ASSERT_LE(entries.size(), AudioRecorder::MaxEntries);
    // Trimming may discard a batch at a time, but at least half the limit must remain.
    ASSERT_GE(entries.size(), AudioRecorder::MaxEntries / 2);
    // The newest play is last, and the ones before it are still in order.
    EXPECT_FLOAT_EQ(entries.back().volume, static_cast<float>((plays - 1) % 100) / 100.0f);
    EXPECT_FLOAT_EQ(entries[entries.size() - 2].volume,
                    static_cast<float>((plays - 2) % 100) / 100.0f);
}

}  // namespace
}  // namespace engine
