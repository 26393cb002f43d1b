/*
 * Checks the Haptics calls through a HapticsRecorder, which keeps each call's name, its arguments
 * as text and its time. Part of the tests compare those records directly. Others step the engine
 * to see when a continuous effect ends: by running out, by being replaced, by losing its owner or
 * by being switched off. The rest cover refused patterns and the tuning of presets, which takes
 * effect at RebuildPatterns.
 */
#include "engine/services/Haptics.h"

#include "engine/services/HapticsRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// A quarter second is exact in binary, so four frames add up to exactly one second and the
// duration checks don't suffer from rounding.
constexpr double Frame = 0.25;

using Names = std::vector<std::string>;
using Arguments = std::vector<std::string>;

class HapticsTest : public test::EngineFixture {
protected:
    HapticsRecorder recorder;
};

TEST_F(HapticsTest, EachCallIsRecordedWithItsArguments) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* recorded;
        Arguments arguments;
    };
    const std::array<std::int64_t, 3> durations{0, 40, 80};
    const std::array<int, 3> amplitudes{0, 200, 0};
    // The order matters: the update and stop cases act on the effect begun by "continuous start".
    // It lasts 2 seconds, and only half a second passes before the stop. For a preset the recorded
    // numbers are the amplitude and then the duration.
    const Case cases[] = {
        {"preset", [] { Haptics::Play(Impact::Medium); }, "Play", {"Medium", "120", "30"}},
        {"another preset",
         [] { Haptics::Play(Impact::Selection); },
         "Play",
         {"Selection", "30", "10"}},
        {"continuous start",
         [] { Haptics::StartContinuous(0.5f, 0.25f, 2.0f, Impact::Light); },
         "StartContinuous",
         {"0.5", "0.25", "2", "Light"}},
        {"continuous update",
         [] { Haptics::UpdateContinuous(0.75f, 1.0f); },
         "UpdateContinuous",
         {"0.75", "1"}},
        {"continuous stop", [] { Haptics::StopContinuous(); }, "StopContinuous", {}},
        {"pattern",
         [&] { Haptics::PlayPattern("tick", Impact::Rigid, durations, amplitudes, 1); },
         "PlayPattern",
         {"tick", "Rigid", "0,40,80", "0,200,0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.Clear();
        // Moves the clock on, so that each case has its own time and a stale time stamp would be
        // noticed.
        Engine::Step(Frame);
        c.call();
        ASSERT_EQ(recorder.calls().size(), 1u);
        EXPECT_EQ(recorder.calls()[0].call, c.recorded);
        EXPECT_EQ(recorder.calls()[0].arguments, c.arguments);
        EXPECT_EQ(recorder.calls()[0].time, Time::unscaledTimeAsDouble());
    }
}

TEST_F(HapticsTest, ContinuousStartReplacesTheRunningOne) {
    Haptics::StartContinuous(0.2f, 0.2f, 5.0f, Impact::Soft);
    Haptics::StartContinuous(0.9f, 0.5f, 1.0f, Impact::Heavy);
    // The stop in the middle was not asked for by the test; starting over a running effect records
    // it.
    EXPECT_EQ(recorder.Names(), (Names{"StartContinuous", "StopContinuous", "StartContinuous"}));
    EXPECT_EQ(recorder.calls()[2].arguments, (Arguments{"0.9", "0.5", "1", "Heavy"}));
    // The second one's duration counts, not the first's.
    Engine::RunFrames(4, Frame);
    // Four frames make 1 second, the length of the second effect. The first would have run for 5.
    EXPECT_FALSE(Haptics::IsContinuousPlaying());
}

TEST_F(HapticsTest, ContinuousEndsAfterItsDurationInRealTime) {
    // Scaled time stands still from here on, so the effect can only end by real time.
    Time::SetTimeScale(0.0f);
    Haptics::StartContinuous(0.5f, 0.5f, 1.0f, Impact::Light);
    // Three frames make 0.75 of the 1 second; the single step below completes it.
    Engine::RunFrames(3, Frame);
    EXPECT_TRUE(Haptics::IsContinuousPlaying());
    Engine::Step(Frame);
    EXPECT_FALSE(Haptics::IsContinuousPlaying());

    // Over by itself: nothing is stopped, and an update has nothing to change.
    Haptics::UpdateContinuous(1.0f, 1.0f);
    EXPECT_EQ(recorder.Names(), (Names{"StartContinuous"}));
}

TEST_F(HapticsTest, ContinuousStopsWhenItsOwnerIsDestroyed) {
    const Ref<GameObject> owner = GameObject::Create("Bottle");
    // Ten seconds is far longer than the three frames of this test, so the effect can't end by
    // running out.
    Haptics::StartContinuous(0.5f, 0.5f, 10.0f, Impact::Light, owner);
    Engine::Step(Frame);
    EXPECT_TRUE(Haptics::IsContinuousPlaying());
    Destroy(owner);
    Engine::RunFrames(2, Frame);
    EXPECT_FALSE(Haptics::IsContinuousPlaying());
    // Losing the owner records a stop, unlike an effect that reaches its end by itself.
    EXPECT_EQ(recorder.Names(), (Names{"StartContinuous", "StopContinuous"}));
}

TEST_F(HapticsTest, SwitchedOffEveryCallIsDroppedUnrecorded) {
    Haptics::StartContinuous(0.5f, 0.5f, 10.0f, Impact::Light);
    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::enabled());
    // Switching off also ends the running effect, and that stop is still recorded.
    EXPECT_FALSE(Haptics::IsContinuousPlaying());
    EXPECT_EQ(recorder.Names(), (Names{"StartContinuous", "StopContinuous"}));

    recorder.Clear();
    const std::array<std::int64_t, 1> durations{20};
    Haptics::Play(Impact::Heavy);
    Haptics::StartContinuous(0.5f, 0.5f, 1.0f, Impact::Light);
    Haptics::UpdateContinuous(0.5f, 0.5f);
    Haptics::StopContinuous();
    Haptics::PlayPattern("p", Impact::Soft, durations, {}, -1);
    EXPECT_TRUE(recorder.calls().empty());
    EXPECT_FALSE(Haptics::IsContinuousPlaying());

    // Tuning is kept while off, and the switch is back on in the next run.
    Haptics::SetAmplitude(Impact::Heavy, 180);
    Haptics::RebuildPatterns();
    // SetAmplitude and RebuildPatterns work while haptics are off; just the playing calls are
    // dropped.
    EXPECT_EQ(Haptics::amplitude(Impact::Heavy), 180);
    Engine::Shutdown();
    Engine::Init(Seed);
    EXPECT_TRUE(Haptics::enabled());
    // A restart brings back the default of 255 in place of the tuned 180.
    EXPECT_EQ(Haptics::amplitude(Impact::Heavy), 255);
}

TEST_F(HapticsTest, PatternArgumentsAreRecordedIntact) {
    // Holds quotes, a backslash and a non-ASCII character, so changed escaping or encoding would
    // show in the recorded text.
    const std::string pattern =
        "{\"Pattern\":[{\"Event\":{\"Time\":0.0,\"Intensity\":0.8}}],"
        "\"note\":\"\xC3\xA9, \\\"quoted\\\"\"}";
    // 2500000000 is above 2147483647, the largest signed 32-bit value, so a narrowed duration
    // would be recorded wrongly.
    const std::array<std::int64_t, 4> durations{0, 50, 2500000000, 7};
    const std::array<int, 4> amplitudes{0, 255, 128, 1};
    Haptics::PlayPattern(pattern, Impact::Success, durations, amplitudes, 2);
    Haptics::PlayPattern(pattern, Impact::Failure, durations, {}, -1);
    ASSERT_EQ(recorder.calls().size(), 2u);
    EXPECT_EQ(recorder.calls()[0].arguments,
              (Arguments{pattern, "Success", "0,50,2500000000,7", "0,255,128,1", "2"}));
    // A pattern may come without amplitudes; the argument is then recorded as an empty string and
    // isn't left out.
    EXPECT_EQ(recorder.calls()[1].arguments,
              (Arguments{pattern, "Failure", "0,50,2500000000,7", "", "-1"}));
}

TEST_F(HapticsTest, MalformedPatternIsRefusedWithOneError) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> durations;
        std::vector<int> amplitudes;
        int repeat;
    };
    // Each case breaks one rule. Amplitudes, when given, must match the durations in number. The
    // repeat value is an index into the pattern, so with two entries 2 is too far, and -1 is the
    // one negative value accepted. A duration may be 0 but not negative.
    const Case cases[] = {
        {"an amplitude short", {10, 20}, {100}, -1},
        {"repeat past the end", {10, 20}, {100, 100}, 2},
        {"repeat below -1", {10}, {}, -2},
        {"negative duration", {10, -5}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogCapture log;
        Haptics::PlayPattern("p", Impact::Light, c.durations, c.amplitudes, c.repeat);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(recorder.calls().empty());
    }
}

TEST_F(HapticsTest, TuningAppliesAtTheNextRebuild) {
    Haptics::SetAmplitude(Impact::Heavy, 200);
    Haptics::SetDuration(Impact::Heavy, 25);
    Haptics::Play(Impact::Heavy);
    Haptics::RebuildPatterns();
    Haptics::Play(Impact::Heavy);
    ASSERT_EQ(recorder.calls().size(), 2u);
    // The first Play came before the rebuild, so it still used the old 255 and 40 although 200 and
    // 25 had already been set.
    EXPECT_EQ(recorder.calls()[0].arguments, (Arguments{"Heavy", "255", "40"}));
    EXPECT_EQ(recorder.calls()[1].arguments, (Arguments{"Heavy", "200", "25"}));
    EXPECT_EQ(Haptics::duration(Impact::Heavy), 25);

    struct Case {
        const char* name;
        std::function<void()> set;
    };
    // These values lie just outside the accepted range: 255 is valid for an amplitude, while 256
    // and 0 are not.
    const Case refused[] = {
        {"amplitude 0", [] { Haptics::SetAmplitude(Impact::Heavy, 0); }},
        {"amplitude 256", [] { Haptics::SetAmplitude(Impact::Heavy, 256); }},
        {"duration 0", [] { Haptics::SetDuration(Impact::Heavy, 0); }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const LogCapture log;
        c.set();
        // Rebuilds after the refused call, so that a bad value that had been stored anyway would
        // show up in the checks below.
        Haptics::RebuildPatterns();
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_EQ(Haptics::amplitude(Impact::Heavy), 200);
        EXPECT_EQ(Haptics::duration(Impact::Heavy), 25);
    }
}

}  // namespace
}  // namespace engine
