/*
 * Checks what one Engine::Step does and in what order: fixed steps, phases, behaviour hooks,
 * delivery of pause and quit, and the callbacks around start-up and shutdown. Recorders and
 * plugged-in systems write to the fixture's trace. TakeTrace returns that trace and empties it, so
 * several tests call it after set-up to drop what was heard so far. Step lengths matter: in a new
 * run a first step of 0.01 s brings no FixedUpdate, but a second one does.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::HookRecorder;
using test::HookTrace;

/// Counts its fixed steps.
class FixedCounter : public Behaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

/// Throws from Update, as a broken game script would.
class Thrower : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    // The base call comes first so that the Update is in the trace before the exception leaves.
    void Update() override {
        HookRecorder::Update();
        throw std::runtime_error("boom");
    }
};

/// Asks for a pause and a quit from its Update once `armed`.
class Quitter : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    bool armed = false;
    void Update() override {
        HookRecorder::Update();
        if (armed) {
            Application::SendPause(true);
            Application::Quit();
        }
    }
};

/// Quits at its n-th Update.
class QuitAfter : public Behaviour {
public:
    explicit QuitAfter(int frames) : frames_(frames) {}
    void Update() override {
        // The count goes on below zero after the quit, so the test holds for a single Update. The
        // start value has to be 1 or more.
        if (--frames_ == 0) {
            Application::Quit();
        }
    }

private:
    int frames_;
};

// One key per phase, for the systems a test plugs in.
const char PhaseKeys[16] = {};
// Systems are told apart by the address of their key, so these two are different keys although
// their values are equal.
const char FirstResetKey = 0;
const char SecondResetKey = 0;

class EngineLoopTest : public test::EngineFixture {
protected:
    void TearDown() override {
        // RunStepsAtTheTargetFrameRateUntilQuit ends with a target of -5, which later tests would
        // inherit.
        Application::SetTargetFrameRate(60);  // a setting of the run, kept across Init
        EngineFixture::TearDown();
    }
};

TEST_F(EngineLoopTest, FixedStepsFollowTheAccumulator) {
    struct Case {
        const char* name;
        double frame;
        float timeScale;
        std::vector<int> stepsPerFrame;
    };
    // The counts fit a fixed step of 0.02 s. A 0.15 s frame gives 7 steps with 0.01 left, the next
    // has 0.16 and gives 8, then 7 again. At half speed 0.075 gives 3 with 0.015 left, then 0.09
    // gives 4. The capped frame leaves about 0.013, which lifts the next one to 17.
    const Case cases[] = {
        {"0.15 s frames", 0.15, 1.0f, {7, 8, 7}},
        {"short frames carry over", 0.015, 1.0f, {0, 1, 1, 1}},
        {"half speed", 0.15, 0.5f, {3, 4}},
        {"time scale 0", 0.15, 0.0f, {0, 0, 0}},
        // Capped by maximumDeltaTime (1/3 s): 16 steps, the rest carried over.
        {"capped frame", 1.0, 1.0f, {16, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        Time::SetTimeScale(c.timeScale);
        FixedCounter& counter = GameObject::Create("counter")->AddComponent<FixedCounter>();
        for (const int expected : c.stepsPerFrame) {
            counter.steps = 0;
            Engine::Step(c.frame);
            EXPECT_EQ(counter.steps, expected);
        }
    }
}

TEST_F(EngineLoopTest, PhasesRunInFrameOrder) {
    using detail::Phase;
    struct Named {
        Phase phase;
        const char* name;
    };
    const Named phases[] = {
        {Phase::EndOfFrame, "EndOfFrame"},  // registration order must not matter
        {Phase::FrameStart, "FrameStart"},
        {Phase::FixedPhysics, "FixedPhysics"},
        {Phase::FixedFluids, "FixedFluids"},
        {Phase::FixedCallbacks, "FixedCallbacks"},
        {Phase::Input, "Input"},
        {Phase::Routines, "Routines"},
        {Phase::Tweens, "Tweens"},
        {Phase::Animators, "Animators"},
        {Phase::Particles, "Particles"},
        {Phase::Audio, "Audio"},
        {Phase::Canvas, "Canvas"},
        {Phase::Draw, "Draw"},
    };
    int index = 0;
    for (const Named& named : phases) {
        const std::string name = named.name;
        // Each system needs a key of its own, as EnsureSystem ignores a second one under the same
        // key.
        detail::EnsureSystem(&PhaseKeys[index++], named.phase,
                             [this, name] { trace.push_back(name); });
    }
    AddRecorded("a");
    const Ref<GameObject> doomed = GameObject::Create("doomed");
    doomed->AddComponent<HookRecorder>(trace, "doomed");
    // Destroyed before its first frame, doomed gets no Start or Update. Its OnDisable and
    // OnDestroy come between Draw and EndOfFrame.
    Destroy(doomed);
    TakeTrace();

    Engine::Step(0.02);
    EXPECT_EQ(TakeTrace(),
              (HookTrace{"FrameStart", "a.Start", "a.FixedUpdate", "FixedPhysics", "FixedFluids",
                         "FixedCallbacks", "Input", "a.Update", "Routines", "Tweens", "Animators",
                         "a.LateUpdate", "Particles", "Audio", "Canvas", "Draw", "doomed.OnDisable",
                         "doomed.OnDestroy", "EndOfFrame"}));
}

TEST_F(EngineLoopTest, SystemsAreAddedOnceAndResetAtShutdownInReverse) {
    int steps = 0;
    // The second pass finds the key already present and adds nothing, so one step counts 1 and not
    // 2.
    for (int i = 0; i < 2; ++i) {
        detail::EnsureSystem(
            &FirstResetKey, detail::Phase::Tweens, [&steps] { ++steps; },
            [this] { trace.push_back("reset first"); });
    }
    // Added later but for an earlier phase: the resets below follow registration backwards, not
    // the phases.
    detail::EnsureSystem(
        &SecondResetKey, detail::Phase::FrameStart, [] {},
        [this] { trace.push_back("reset second"); });
    EXPECT_TRUE(detail::HasSystem(&FirstResetKey));
    Engine::Step(0.01);
    EXPECT_EQ(steps, 1);

    Engine::Shutdown();
    EXPECT_EQ(TakeTrace(), (HookTrace{"reset second", "reset first"}));
    EXPECT_FALSE(detail::HasSystem(&FirstResetKey));
    EXPECT_THROW(Engine::Step(0.01), UsageError);
    Engine::Init(Seed);
    Engine::Step(0.01);
    // The new run starts without the system, so the count stays at 1.
    EXPECT_EQ(steps, 1);
}

TEST_F(EngineLoopTest, ShutdownCallbacksRunOnceAtTheNextShutdownNewestFirst) {
    Engine::OnShutdown([this] { trace.push_back("first"); });
    Engine::OnShutdown([this] { trace.push_back("second"); });
    Engine::OnShutdown({});  // an empty callback is ignored
    Engine::Step(0.01);
    EXPECT_TRUE(TakeTrace().empty());

    Engine::Shutdown();
    EXPECT_EQ(TakeTrace(), (HookTrace{"second", "first"}));
    // A later run's shutdown does not repeat them, and a shutdown without a run does nothing.
    Engine::Shutdown();
    Engine::Init(Seed);
    Engine::OnShutdown([this] { trace.push_back("next run"); });
    Engine::Shutdown();
    EXPECT_EQ(TakeTrace(), (HookTrace{"next run"}));
    Engine::Init(Seed);
}

TEST_F(EngineLoopTest, PauseArrivesAtTheNextInputPhase) {
    AddRecorded("a");
    Engine::Step(0.02);
    TakeTrace();
    std::vector<bool> delivered;
    Application::pauseDelivered().Subscribe([&](bool paused) { delivered.push_back(paused); });

    // SendPause only queues the change. No hook runs and isPaused() stays false until the next
    // step, where the pause arrives after the fixed steps and before Update.
    Application::SendPause(true);
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_FALSE(Application::isPaused());
    Engine::Step(0.02);
    EXPECT_EQ(TakeTrace(), (HookTrace{"a.FixedUpdate", "a.OnApplicationPause(true)", "a.Update",
                                      "a.LateUpdate"}));
    EXPECT_EQ(delivered, std::vector<bool>{true});
    EXPECT_TRUE(Application::isPaused());
    Application::SendPause(false);
    Engine::Step(0.01);
    EXPECT_EQ(TakeTrace(), (HookTrace{"a.OnApplicationPause(false)", "a.Update", "a.LateUpdate"}));
    EXPECT_FALSE(Application::isPaused());
}

TEST_F(EngineLoopTest, PauseThenQuitInOneFrame) {
    Quitter& quitter = GameObject::Create("q")->AddComponent<Quitter>(trace, "q");
    const Ref<GameObject> keeper = GameObject::Create("keeper");
    keeper->AddComponent<HookRecorder>(trace, "keeper");
    SurviveSceneLoads(*keeper);
    Engine::Step(0.01);
    TakeTrace();

    quitter.armed = true;
    // The quit waits for the frame to finish: LateUpdate still runs, then the pending pause is
    // delivered without waiting for another Input phase, then come the quit hooks and the
    // destruction, object by object. SurviveSceneLoads does not keep an object through a quit.
    Engine::Step(0.01);
    // From here on quitter refers to a destroyed behaviour and must not be used, while the Ref
    // keeper can still be tested.
    EXPECT_TRUE(Engine::HasQuit());
    EXPECT_FALSE(keeper);
    EXPECT_EQ(TakeTrace(),
              (HookTrace{"q.FixedUpdate", "keeper.FixedUpdate", "q.Update", "keeper.Update",
                         "q.LateUpdate", "keeper.LateUpdate", "q.OnApplicationPause(true)",
                         "keeper.OnApplicationPause(true)", "q.OnApplicationQuit",
                         "keeper.OnApplicationQuit", "q.OnDisable", "q.OnDestroy",
                         "keeper.OnDisable", "keeper.OnDestroy"}));
    // Nothing runs after the quit.
    const int frames = Time::frameCount();
    Engine::RunFrames(3, 0.01);
    EXPECT_EQ(Time::frameCount(), frames);
}

TEST_F(EngineLoopTest, ThrowingUpdateIsLoggedAndTheNextBehaviourStillUpdates) {
    GameObject::Create("bad")->AddComponent<Thrower>(trace, "bad");
    AddRecorded("good");
    TakeTrace();
    const LogCapture log;
    Engine::Step(0.01);
    // The throwing behaviour keeps its place in the loop: its LateUpdate runs in the same frame,
    // and its next Update throws and is logged again.
    EXPECT_EQ(TakeTrace(), (HookTrace{"bad.Start", "good.Start", "bad.Update", "good.Update",
                                      "bad.LateUpdate", "good.LateUpdate"}));
    EXPECT_EQ(log.Count(LogLevel::Exception), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Exception, "boom"), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Exception, "Update of 'bad'"), 1u);
    Engine::Step(0.01);
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
}

TEST_F(EngineLoopTest, BeforeFirstSceneRunsOnceInOrderBeforeTheFirstScene) {
    SceneRegistry::Register("EngineLoopTest.First", [](Scene&) {});
    // The load is requested first, yet both boot callbacks run before it. The count of 1 they see
    // does not include the new scene, and the second frame shows that nothing repeats.
    Scenes::LoadAdditive("EngineLoopTest.First",
                         [this](Scene* scene) { trace.push_back(scene ? "loaded" : "missing"); });
    Application::BeforeFirstScene(
        [this] { trace.push_back("boot " + std::to_string(Scenes::count())); });
    Application::BeforeFirstScene([this] { trace.push_back("second boot"); });
    EXPECT_TRUE(TakeTrace().empty());
    Engine::RunFrames(2, 0.01);
    EXPECT_EQ(TakeTrace(), (HookTrace{"boot 1", "second boot", "loaded"}));
}

TEST_F(EngineLoopTest, RunStepsAtTheTargetFrameRateUntilQuit) {
    struct Case {
        int target;
        float delta;
    };
    // A target of 0 or below falls back to 60 frames per second. Each case needs a new Init, since
    // a run that has quit steps no further.
    for (const Case c : {Case{30, 1.0f / 30.0f}, Case{0, 1.0f / 60.0f}, Case{-5, 1.0f / 60.0f}}) {
        SCOPED_TRACE(c.target);
        Engine::Init(Seed);
        Application::SetTargetFrameRate(c.target);
        GameObject::Create("quitter")->AddComponent<QuitAfter>(3);
        Engine::Run();
        EXPECT_TRUE(Engine::HasQuit());
        EXPECT_EQ(Time::frameCount(), 3);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.delta);
    }
}

TEST_F(EngineLoopTest, RunFramesAndRunFor) {
    Engine::RunFrames(4, 0.05);
    EXPECT_EQ(Time::frameCount(), 4);
    // This makes ten frames. In doubles, ten additions of 0.1 stay just under 1.0, so a plain sum
    // compared with the duration would let an eleventh through.
    Engine::RunFor(1.0, 0.1);
    EXPECT_EQ(Time::frameCount(), 14);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.2f);
    GameObject::Create("quitter")->AddComponent<QuitAfter>(2);
    // The duration would allow 100 frames, but QuitAfter ends the run after two: 14 + 2 = 16.
    Engine::RunFor(10.0, 0.1);
    EXPECT_EQ(Time::frameCount(), 16);
}

}  // namespace
}  // namespace engine
