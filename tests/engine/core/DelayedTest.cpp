/*
 * Checks when an action handed to Delayed, DelayedReal or DelayedFrames runs, in what order, and
 * what stops it. An Owner carries the action, Noting builds one that writes label@frame to the
 * fixture's trace, and the engine is stepped by hand so that the due frame can be worked out.
 * Table cases that step the engine start a new run first, because time and frame count would
 * otherwise carry over from the case before.
 */
#include "engine/core/Delayed.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

/// A behaviour with nothing of its own, to own delayed actions.
class Owner : public Behaviour {};

using Schedule = std::function<RoutineHandle(Owner&, std::function<void()>)>;

class DelayedTest : public test::EngineFixture {
protected:
    Owner& MakeOwner(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Owner>();
    }

    // An action that notes its label and the frame it ran in.
    std::function<void()> Noting(const std::string& label) {
        // The label is copied into the closure because the action can run frames after Noting has
        // returned.
        return [this, label] { trace.push_back(label + "@" + std::to_string(Time::frameCount())); };
    }
};

TEST_F(DelayedTest, NoDelayRunsInsideTheCall) {
    struct Case {
        const char* name;
        Schedule schedule;
    };
    const Case cases[] = {
        {"zero seconds", [](Owner& o, std::function<void()> a) { return Delayed(o, a, 0.0); }},
        {"negative seconds", [](Owner& o, std::function<void()> a) { return Delayed(o, a, -1.0); }},
        {"zero real seconds",
         [](Owner& o, std::function<void()> a) { return DelayedReal(o, a, 0.0); }},
        {"zero frames", [](Owner& o, std::function<void()> a) { return DelayedFrames(o, a, 0); }},
    };
    Owner& owner = MakeOwner("owner");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        const RoutineHandle handle = c.schedule(owner, Noting("ran"));
        EXPECT_EQ(trace, (Trace{"ran@0"}));
        // With no delay the action has already run when the call returns, so nothing is left to
        // stop and the handle is empty. A negative delay counts as zero.
        EXPECT_TRUE(handle.IsEmpty());
    }
}

TEST_F(DelayedTest, ActionRunsAtTheFrameItFallsDue) {
    struct Case {
        const char* name;
        float timeScale;
        Schedule schedule;
        int frame;
    };
    // An action is due once the elapsed time reaches its delay. In 0.15 s frames, 0.2 s is passed
    // at 0.30 in frame 2. At a quarter scale a frame adds 0.0375 s, so 0.3 s takes 8 frames. Real
    // time ignores the scale and reaches 0.3 s in frame 2.
    const Case cases[] = {
        {"0.2 s", 1.0f, [](Owner& o, std::function<void()> a) { return Delayed(o, a, 0.2); }, 2},
        {"0.3 s at a quarter time scale", 0.25f,
         [](Owner& o, std::function<void()> a) { return Delayed(o, a, 0.3); }, 8},
        {"real 0.3 s at time scale 0", 0.0f,
         [](Owner& o, std::function<void()> a) { return DelayedReal(o, a, 0.3); }, 2},
        {"three frames", 1.0f,
         [](Owner& o, std::function<void()> a) { return DelayedFrames(o, a, 3); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        trace.clear();
        Time::SetTimeScale(c.timeScale);
        const RoutineHandle handle = c.schedule(MakeOwner("owner"), Noting("ran"));
        EXPECT_TRUE(handle.IsRunning());
        Engine::RunFrames(12, 0.15);
        EXPECT_EQ(trace, (Trace{"ran@" + std::to_string(c.frame)}));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(DelayedTest, ActionsDueInOneFrameRunInStartOrder) {
    Owner& first = MakeOwner("first");
    Owner& second = MakeOwner("second");
    // All three fall due in frame 2 of 0.15 s frames, whatever their own delays.
    Delayed(first, Noting("late"), 0.3);
    Delayed(second, Noting("other"), 0.25);
    Delayed(first, Noting("early"), 0.2);
    Engine::Step(0.15);
    EXPECT_TRUE(trace.empty());
    Engine::Step(0.15);
    EXPECT_EQ(trace, (Trace{"late@2", "other@2", "early@2"}));
}

TEST_F(DelayedTest, ActionDiesWithItsOwner) {
    struct Case {
        const char* name;
        std::function<void(Owner&, const RoutineHandle&)> act;
    };
    const Case cases[] = {
        {"owner object destroyed",
         [](Owner& o, const RoutineHandle&) { Destroy(&o.gameObject()); }},
        {"owner behaviour destroyed", [](Owner& o, const RoutineHandle&) { Destroy(&o); }},
        {"owner deactivated",
         [](Owner& o, const RoutineHandle&) { o.gameObject().SetActive(false); }},
        {"stopped by handle", [](Owner& o, const RoutineHandle& h) { o.StopRoutine(h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        trace.clear();
        Owner& owner = MakeOwner("owner");
        const RoutineHandle handle = Delayed(owner, Noting("ran"), 0.2);
        Engine::Step(0.15);
        // After 0.15 s the 0.2 s action is still pending, so each act meets a running routine. The
        // handle must report it stopped straight away, before the next step.
        c.act(owner, handle);
        EXPECT_FALSE(handle.IsRunning());
        Engine::RunFrames(5, 0.15);
        EXPECT_TRUE(trace.empty());
    }
}

TEST_F(DelayedTest, DisabledOwnerStillRunsItsAction) {
    Owner& owner = MakeOwner("owner");
    Delayed(owner, Noting("ran"), 0.2);
    // Disabling the behaviour leaves its routine running, unlike deactivating its GameObject in
    // the test above.
    owner.SetEnabled(false);
    Engine::RunFrames(2, 0.15);
    EXPECT_EQ(trace, (Trace{"ran@2"}));
}

TEST_F(DelayedTest, InactiveOwnerNeverRunsItsActionAndLogsNothing) {
    Owner& owner = MakeOwner("owner");
    owner.gameObject().SetActive(false);
    const LogCapture log;
    // Starting on an inactive object is not an error: the call returns an empty handle and drops
    // the action.
    const RoutineHandle handle = Delayed(owner, Noting("ran"), 0.2);
    EXPECT_TRUE(handle.IsEmpty());
    Engine::RunFrames(3, 0.15);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DelayedTest, EmptyActionIsAUsageError) {
    Owner& owner = MakeOwner("owner");
    // The empty action is rejected when it is scheduled, not when it falls due, and the zero-frame
    // call throws UsageError too.
    EXPECT_THROW(Delayed(owner, {}, 0.2), UsageError);
    EXPECT_THROW(DelayedFrames(owner, {}, 0), UsageError);
}

}  // namespace
}  // namespace engine
