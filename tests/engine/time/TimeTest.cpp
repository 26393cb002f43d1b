/*
 * Checks the clocks that Time reports while the engine is stepped by hand with chosen frame
 * lengths. Engine::Step takes the real frame length; Time scales it, caps it and adds it up, and
 * the engine runs as many fixed steps as fit. ClockReader records what the hooks see, because the
 * same Time calls answer differently inside FixedUpdate and Update. Settings are changed before
 * the Step they should affect.
 */
#include "engine/time/Time.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine {
namespace {

/// The clocks as hooks see them.
class ClockReader : public Behaviour {
public:
    // The order of the fields matters, as Read fills them by position.
    struct Reading {
        float deltaTime;
        float time;
        float fixedTime;
    };
    std::vector<Reading> fixed;
    std::vector<Reading> updates;
    // Starts at -1 so that a hook that never ran can be told from one that saw frame 0.
    int frameCountInAwake = -1;
    int frameCountInUpdate = -1;

    void Awake() override { frameCountInAwake = Time::frameCount(); }
    void FixedUpdate() override { fixed.push_back(Read()); }
    void Update() override {
        updates.push_back(Read());
        frameCountInUpdate = Time::frameCount();
    }

private:
    // Shared by both hooks, so a difference between the two lists comes from the engine's clock
    // and not from how it was read.
    static Reading Read() { return {Time::deltaTime(), Time::time(), Time::fixedTime()}; }
};

class TimeTest : public test::EngineFixture {};

TEST_F(TimeTest, DefaultsOnAFreshEngine) {
    // Moves the settings and clocks away from their defaults first; otherwise the checks would
    // pass even if Init reset nothing.
    Time::SetTimeScale(3.0f);
    Time::SetFixedDeltaTime(0.1f);
    Engine::RunFrames(3, 0.1);
    Engine::Init(Seed);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::unscaledTime(), 0.0f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3.0f);
}

TEST_F(TimeTest, ExactValuesAcrossChangesOfDeltaAndTimeScale) {
    struct Frame {
        const char* name;
        double delta;
        float timeScale;
        float deltaTime;
        float time;
        float unscaledTime;
    };
    constexpr float Third = 1.0f / 3.0f;
    // Scaling comes before the cap: the fast frame is 0.25 * 2 = 0.5, cut to 1/3, whereas capping
    // first would leave 0.25 and give 0.5. Time adds up the scaled and capped deltas, so it stands
    // still in the stopped frame. Unscaled time adds the raw deltas, 0.1 + 0.2 + 0.05 + 0.1 + 0.5
    // + 0.25 = 1.2, with neither scale nor cap.
    const Frame frames[] = {
        {"normal", 0.1, 1.0f, 0.1f, 0.1f, 0.1f},
        {"half speed", 0.2, 0.5f, 0.1f, 0.2f, 0.3f},
        {"double speed", 0.05, 2.0f, 0.1f, 0.3f, 0.35f},
        {"stopped", 0.1, 0.0f, 0.0f, 0.3f, 0.45f},
        {"long frame capped", 0.5, 1.0f, Third, 0.3f + Third, 0.95f},
        {"fast frame capped", 0.25, 2.0f, Third, 0.3f + 2.0f * Third, 1.2f},
    };
    int frameCount = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.name);
        Time::SetTimeScale(f.timeScale);
        Engine::Step(f.delta);
        ++frameCount;
        EXPECT_EQ(Time::frameCount(), frameCount);
        EXPECT_FLOAT_EQ(Time::deltaTime(), f.deltaTime);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(f.delta));
        EXPECT_FLOAT_EQ(Time::time(), f.time);
        EXPECT_FLOAT_EQ(Time::unscaledTime(), f.unscaledTime);
        EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), f.unscaledTime);
    }
}

TEST_F(TimeTest, MaximumDeltaTimeCapsTheScaledDelta) {
    Time::SetMaximumDeltaTime(0.1f);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 0.1f);
    // The frame is longer than the cap, so game time moves by 0.1 while the unscaled clock takes
    // the full 0.25.
    Engine::Step(0.25);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.25f);
}

TEST_F(TimeTest, ValuesInsideFixedHooks) {
    ClockReader& reader = GameObject::Create("reader")->AddComponent<ClockReader>();
    // At the default step of 0.02 s a frame of 0.05 s holds two fixed steps and leaves 0.01 s
    // over.
    Engine::Step(0.05);
    ASSERT_EQ(reader.fixed.size(), 2u);
    for (std::size_t i = 0; i < reader.fixed.size(); ++i) {
        SCOPED_TRACE(i);
        // Inside a fixed hook time() follows the fixed clock, which has already moved to the end
        // of the step: 0.02, then 0.04.
        const float stepTime = 0.02f * static_cast<float>(i + 1);
        EXPECT_FLOAT_EQ(reader.fixed[i].deltaTime, 0.02f);
        EXPECT_FLOAT_EQ(reader.fixed[i].time, stepTime);
        EXPECT_FLOAT_EQ(reader.fixed[i].fixedTime, stepTime);
    }
    ASSERT_EQ(reader.updates.size(), 1u);
    EXPECT_FLOAT_EQ(reader.updates[0].deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(reader.updates[0].time, 0.05f);
    // Outside the hooks the frame's values hold.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    // The fixed clock stays behind the frame by the 0.01 s that did not fill a step.
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.04f);

    // The 0.01 s left over joins the next frame: three steps, the last at 0.1 s.
    reader.fixed.clear();
    Engine::Step(0.05);
    ASSERT_EQ(reader.fixed.size(), 3u);
    EXPECT_FLOAT_EQ(reader.fixed.back().time, 0.1f);
    // Both clocks reach 0.1 s by different sums. The fixed one must not end up ahead, not even by
    // a rounding error.
    EXPECT_LE(reader.fixed.back().time, Time::time());
}

TEST_F(TimeTest, ChangedFixedStepIsSeenInFixedHooks) {
    // Must be set before the Step: 0.1 s then holds two steps of 0.05 s instead of five of 0.02 s.
    Time::SetFixedDeltaTime(0.05f);
    ClockReader& reader = GameObject::Create("reader")->AddComponent<ClockReader>();
    Engine::Step(0.1);
    ASSERT_EQ(reader.fixed.size(), 2u);
    EXPECT_FLOAT_EQ(reader.fixed[0].deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(reader.fixed[1].time, 0.1f);
}

TEST_F(TimeTest, FrameCountIsZeroBeforeTheFirstFrameAndOneDuringIt) {
    EXPECT_EQ(Time::frameCount(), 0);
    ClockReader& reader = GameObject::Create("reader")->AddComponent<ClockReader>();
    // Awake has already run inside AddComponent, before any frame, so it saw a count of 0.
    EXPECT_EQ(reader.frameCountInAwake, 0);
    Engine::Step(0.01);
    // The count goes up before Update runs, so the first Update sees 1 and not 0.
    EXPECT_EQ(reader.frameCountInUpdate, 1);
    Engine::RunFrames(4, 0.01);
    EXPECT_EQ(reader.frameCountInUpdate, 5);
    EXPECT_EQ(Time::frameCount(), 5);
}

TEST_F(TimeTest, BadSettingsAreRefusedWithOneErrorAndTheOldValueKept) {
    // Pairs a setter with its getter as plain function pointers, so one loop can test all three
    // settings.
    struct Case {
        const char* name;
        void (*set)(float);
        float (*get)();
        float bad;
    };
    // NaN compares false with everything, so a simple "less than zero" test would let it through;
    // it needs its own case.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"negative time scale", &Time::SetTimeScale, &Time::timeScale, -1.0f},
        {"tiny negative time scale", &Time::SetTimeScale, &Time::timeScale, -0.001f},
        {"NaN time scale", &Time::SetTimeScale, &Time::timeScale, nan},
        {"zero fixed step", &Time::SetFixedDeltaTime, &Time::fixedDeltaTime, 0.0f},
        {"negative fixed step", &Time::SetFixedDeltaTime, &Time::fixedDeltaTime, -0.02f},
        {"zero cap", &Time::SetMaximumDeltaTime, &Time::maximumDeltaTime, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value that all three setters accept gives a known old value to fall back to. It is set
        // before the capture starts, and 0.25 is exact in binary, so it can be compared with
        // EXPECT_EQ.
        c.set(0.25f);
        const LogCapture log;
        c.set(c.bad);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(c.get(), 0.25f);
    }
    Time::SetTimeScale(0.0f);  // zero is allowed
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(TimeTest, SmoothDeltaTimeIsAnExponentialAverage) {
    // The first frame sets the average directly. Blending it in from zero would give 0.2 * 0.1 =
    // 0.02 instead of 0.1.
    Engine::Step(0.1);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.1f);
    Engine::Step(0.2);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.12f, 1e-6f);  // 0.1 + 0.2 * (0.2 - 0.1)
    // Continues from the previous average: 0.12 + 0.2 * (0.2 - 0.12) = 0.136.
    Engine::Step(0.2);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.136f, 1e-6f);
    Time::SetTimeScale(0.0f);
    // At time scale 0 the scaled delta is 0, so the average decays: 0.136 + 0.2 * (0 - 0.136) =
    // 0.1088.
    Engine::Step(0.2);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.1088f, 1e-6f);  // follows the scaled delta
}

}  // namespace
}  // namespace engine
