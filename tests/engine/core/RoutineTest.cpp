/*
 * Checks coroutine routines hosted by behaviours, by comparing a trace of "what@frame" lines with
 * the exact expected order. StartRoutine runs a routine up to its first real suspension; after
 * that each Engine::Step advances one frame and has one routine phase, which resumes the routines
 * whose waits are due, in start order. Coroutines that take a trace hold it by reference, so the
 * order between routines, Update calls and frame destruction can be read from one list. Where a
 * table's cases advance frames, each case calls Engine::Init first to begin again at frame 0.
 */
#include "engine/core/Routine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Trace = std::vector<std::string>;

/// A behaviour with nothing of its own, to host routines.
class Host : public Behaviour {};

/// Writes a line when it goes out of scope, to see a routine's frame destroyed.
class ScopeNote {
public:
    ScopeNote(Trace& trace, std::string text) : trace_(&trace), text_(std::move(text)) {}
    // A copy would write its own line on destruction, so one frame would appear to be destroyed
    // twice.
    ScopeNote(const ScopeNote&) = delete;
    ScopeNote& operator=(const ScopeNote&) = delete;
    ~ScopeNote() { trace_->push_back(text_); }

private:
    Trace* trace_;
    std::string text_;
};

// "what@frame", the frame being the one the line was written in.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount());
}

// The label and wait are taken by value because the coroutine keeps its parameters in its frame
// across suspensions; the trace is a reference and must outlive the routine. A wait that does not
// suspend puts both lines in the same frame.
Routine Note(Trace& trace, std::string label, WaitCondition wait) {
    trace.push_back(At(label + ".begin"));
    co_await wait;
    trace.push_back(At(label + ".end"));
}

// Never finishes by itself, so its "destroyed" line can come only from outside: a stop, the end of
// its host or a shutdown.
Routine Ticker(Trace& trace, std::string label) {
    const ScopeNote note(trace, label + " destroyed");
    for (;;) {
        trace.push_back(At(label));
        co_await NextFrame();
    }
}

// `depth` nested frames, each with a local that notes its destruction, innermost waiting long.
Routine Guarded(Trace& trace, std::string label, int depth) {
    const ScopeNote note(trace, label + std::to_string(depth) + " destroyed");
    if (depth > 0) {
        // Recursion gives depth + 1 frames: a depth of 2 makes frames 2, 1 and 0, with only frame
        // 0 waiting on time and the others on the frame inside them.
        co_await Guarded(trace, label, depth - 1);
    } else {
        co_await Seconds(100.0);
    }
    trace.push_back(At(label + std::to_string(depth) + " resumed"));
}

// The wait chooses when the exception comes: Seconds(0.0) does not suspend, so it is thrown inside
// StartRoutine, while NextFrame() moves it to the routine phase.
Routine Throws(WaitCondition wait, std::string message) {
    co_await wait;
    throw std::runtime_error(message);
}

class RoutineTest : public test::EngineFixture {
protected:
    Host& MakeHost(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Host>();
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartRoutine) {
    Host& host = MakeHost("host");
    const RoutineHandle handle = host.StartRoutine(Note(trace, "r", NextFrame()));
    EXPECT_EQ(trace, (Trace{"r.begin@0"}));
    EXPECT_TRUE(handle.IsRunning());

    Engine::Step(0.1);
    EXPECT_EQ(trace, (Trace{"r.begin@0", "r.end@1"}));
    EXPECT_FALSE(handle.IsRunning());
    // An ended handle is not an empty one: it still names its routine, whereas a
    // default-constructed handle never named any.
    EXPECT_FALSE(handle.IsEmpty());
    EXPECT_TRUE(RoutineHandle().IsEmpty());
    EXPECT_FALSE(RoutineHandle().IsRunning());
}

// Zero and negative waits are due already, so the coroutine goes straight on and both lines fall
// in frame 0, with no Engine::Step called.
TEST_F(RoutineTest, WaitsForNothingDoNotSuspend) {
    struct Case {
        const char* name;
        WaitCondition wait;
    };
    const Case cases[] = {
        {"zero seconds", Seconds(0.0)},          {"negative seconds", Seconds(-1.0)},
        {"zero real seconds", RealSeconds(0.0)}, {"zero frames", Frames(0)},
        {"negative frames", Frames(-2)},
    };
    Host& host = MakeHost("host");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        const RoutineHandle handle = host.StartRoutine(Note(trace, "r", c.wait));
        EXPECT_EQ(trace, (Trace{"r.begin@0", "r.end@0"}));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, WaitEndsAtTheFirstRoutinePhaseItIsDue) {
    struct Case {
        const char* name;
        double frameDelta;
        float timeScale;
        WaitCondition wait;
        int endFrame;
    };
    // The end frame is the first whose accumulated time reaches the wait. At a quarter scale a
    // 0.15 s frame adds 0.0375 s, so 0.3 s takes exactly 8 frames and 0.2 s takes 6 (5 give only
    // 0.1875 s). Real waits ignore the scale, so 0.3 s is reached after two 0.15 s frames. The
    // 0.21 s case must end on frame 2 even if float rounding leaves the sum just short of 0.42.
    const Case cases[] = {
        {"0.2 s on 0.15 s frames", 0.15, 1.0f, Seconds(0.2), 2},
        {"0.2 s on 0.1 s frames", 0.1, 1.0f, Seconds(0.2), 2},
        {"0.42 s on 0.21 s frames rounded down in float", 0.21, 1.0f, Seconds(0.42), 2},
        {"0.3 s at a quarter time scale", 0.15, 0.25f, Seconds(0.3), 8},
        {"0.2 s at a quarter time scale", 0.15, 0.25f, Seconds(0.2), 6},
        {"real 0.3 s at a quarter time scale", 0.15, 0.25f, RealSeconds(0.3), 2},
        {"real 0.3 s at time scale 0", 0.15, 0.0f, RealSeconds(0.3), 2},
        {"next frame", 0.15, 1.0f, NextFrame(), 1},
        {"three frames at time scale 0", 0.15, 0.0f, Frames(3), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        trace.clear();
        Time::SetTimeScale(c.timeScale);
        const RoutineHandle handle = MakeHost("host").StartRoutine(Note(trace, "r", c.wait));
        // The limit of 20 frames keeps a wait that never ends from hanging the test; the trace
        // comparison then fails instead.
        for (int frame = 1; frame <= 20 && handle.IsRunning(); ++frame) {
            Engine::Step(c.frameDelta);
        }
        EXPECT_EQ(trace, (Trace{"r.begin@0", "r.end@" + std::to_string(c.endFrame)}));
    }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsAScaledWait) {
    Time::SetTimeScale(0.0f);
    const RoutineHandle handle = MakeHost("host").StartRoutine(Note(trace, "r", Seconds(0.2)));
    // Ten frames at scale 0 add no scaled time but still count as frames. The next two add 0.15 s
    // each and pass 0.2 s on the second, hence frame 12.
    Engine::RunFrames(10, 0.15);
    EXPECT_TRUE(handle.IsRunning());

    Time::SetTimeScale(1.0f);
    Engine::RunFrames(2, 0.15);
    EXPECT_EQ(trace, (Trace{"r.begin@0", "r.end@12"}));
}

TEST_F(RoutineTest, ConditionIsFirstCheckedAtTheNextRoutinePhaseThenOncePerFrame) {
    struct Case {
        const char* name;
        std::function<WaitCondition(const bool& open, int& checks)> wait;
    };
    const Case cases[] = {
        {"Until open",
         [](const bool& open, int& checks) {
             return Until([&] {
                 ++checks;
                 return open;
             });
         }},
        {"While shut",
         [](const bool& open, int& checks) {
             return While([&] {
                 ++checks;
                 return !open;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        trace.clear();
        bool open = false;
        int checks = 0;
        Host& host = MakeHost("host");
        host.StartRoutine(Note(trace, "r", c.wait(open, checks)));
        // Already true at the await, still not checked before the next routine phase.
        host.StartRoutine(Note(trace, "ready", Until([] { return true; })));
        EXPECT_EQ(checks, 0);

        // One check per frame: frames 1 and 2 find it shut, frame 3 finds it open and ends the
        // routine, and frame 4 checks nothing, so the count stops at 3.
        Engine::RunFrames(2, 0.1);
        EXPECT_EQ(checks, 2);
        open = true;
        Engine::RunFrames(2, 0.1);
        EXPECT_EQ(checks, 3);
        EXPECT_EQ(trace, (Trace{"r.begin@0", "ready.begin@0", "ready.end@1", "r.end@3"}));
        Engine::Shutdown();  // while `open` and `checks` still exist
    }
}

// The first nested wait does not suspend, so quick.end and inner.begin both come before
// StartRoutine returns; only the second holds the outer back, for two frames.
Routine Outer(Trace& trace) {
    trace.push_back(At("outer.begin"));
    co_await Note(trace, "quick", Seconds(0.0));
    co_await Note(trace, "inner", Frames(2));
    trace.push_back(At("outer.end"));
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndResumesTheOuterInTheSameFrame) {
    Host& host = MakeHost("host");
    const RoutineHandle handle = host.StartRoutine(Outer(trace));
    // Started second, so it would see the outer only if the outer waited for a later look.
    host.StartRoutine(Ticker(trace, "tick"));
    EXPECT_EQ(trace,
              (Trace{"outer.begin@0", "quick.begin@0", "quick.end@0", "inner.begin@0", "tick@0"}));
    trace.clear();

    Engine::RunFrames(2, 0.1);
    // outer.end comes before tick@2: the outer resumes as soon as the inner ends, within its own
    // turn and not after the routines behind it.
    EXPECT_EQ(trace, (Trace{"tick@1", "inner.end@2", "outer.end@2", "tick@2"}));
    EXPECT_FALSE(handle.IsRunning());
}

Routine Catches(Trace& trace) {
    try {
        // The exception is thrown on the inner routine's resumption in frame 1 and rethrown at
        // this co_await, where the outer can handle it; as it is caught, nothing reaches the log.
        co_await Throws(NextFrame(), "inner failed");
    } catch (const std::runtime_error& error) {
        trace.push_back(At(std::string("caught ") + error.what()));
    }
}

TEST_F(RoutineTest, ExceptionEndingANestedRoutineComesOutOfItsAwait) {
    const LogCapture log;
    MakeHost("host").StartRoutine(Catches(trace));
    Engine::Step(0.1);
    EXPECT_EQ(trace, (Trace{"caught inner failed@1"}));
    EXPECT_TRUE(log.lines().empty());
}

// Takes a pointer because the target is started after this routine: the handle is still empty at
// the first step and is read only after the first NextFrame.
Routine AwaitsLater(Trace& trace, const RoutineHandle* target) {
    co_await NextFrame();
    co_await *target;
    trace.push_back(At("waiter.end"));
}

Routine AwaitsNow(Trace& trace, RoutineHandle target) {
    co_await target;
    trace.push_back(At("waiter.end"));
}

TEST_F(RoutineTest, AwaitingAStartedRoutineGoesOnWhenItEnds) {
    Host& host = MakeHost("host");
    // The waiter comes first in start order and still goes on in the frame its target ends.
    RoutineHandle target;
    host.StartRoutine(AwaitsLater(trace, &target));
    target = host.StartRoutine(Note(trace, "target", Frames(2)));
    Engine::RunFrames(2, 0.1);
    EXPECT_EQ(trace, (Trace{"target.begin@0", "target.end@2", "waiter.end@2"}));

    // Ended and empty handles do not suspend.
    trace.clear();
    // The target ended on frame 2 and no Step has run since, so both waiters finish inside
    // StartRoutine with @2.
    host.StartRoutine(AwaitsNow(trace, target));
    host.StartRoutine(AwaitsNow(trace, RoutineHandle()));
    EXPECT_EQ(trace, (Trace{"waiter.end@2", "waiter.end@2"}));

    // A stopped target counts as ended; the waiter goes on at the next routine phase.
    trace.clear();
    const RoutineHandle longOne = host.StartRoutine(Guarded(trace, "long", 0));
    host.StartRoutine(AwaitsNow(trace, longOne));
    host.StopRoutine(longOne);
    EXPECT_EQ(trace, (Trace{"long0 destroyed"}));
    Engine::Step(0.1);
    EXPECT_EQ(trace, (Trace{"long0 destroyed", "waiter.end@3"}));
}

TEST_F(RoutineTest, StopDestroysEveryNestedFrameAtOnce) {
    Host& host = MakeHost("host");
    const RoutineHandle handle = host.StartRoutine(Guarded(trace, "frame", 2));
    Engine::Step(0.1);
    EXPECT_TRUE(trace.empty());

    host.StopRoutine(handle);
    EXPECT_EQ(trace, (Trace{"frame0 destroyed", "frame1 destroyed", "frame2 destroyed"}));
    EXPECT_FALSE(handle.IsRunning());

    // Stopping an ended or an empty handle does nothing.
    host.StopRoutine(handle);
    host.StopRoutine(RoutineHandle());
    // Three frames of 100 s go well past the 100 s wait, so a routine still alive would have
    // resumed and added lines.
    Engine::RunFrames(3, 100.0);
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(RoutineTest, StopAllEndsOnlyThisHostsRoutines) {
    Host& host = MakeHost("host");
    Host& other = MakeHost("other");
    host.StartRoutine(Ticker(trace, "a"));
    other.StartRoutine(Ticker(trace, "b"));
    host.StartRoutine(Ticker(trace, "c"));
    trace.clear();

    host.StopAllRoutines();
    Engine::Step(0.1);
    EXPECT_EQ(trace, (Trace{"a destroyed", "c destroyed", "b@1"}));
}

TEST_F(RoutineTest, StoppingAnotherHostsRoutineIsAUsageError) {
    Host& host = MakeHost("host");
    Host& other = MakeHost("other");
    const RoutineHandle handle = host.StartRoutine(Ticker(trace, "a"));
    EXPECT_THROW(other.StopRoutine(handle), UsageError);
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, RoutinesEndWithTheirHostButNotWhenItIsDisabled) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, Host& host)> act;
        bool ends;
    };
    const Case cases[] = {
        {"host object deactivated", [](GameObject&, Host& h) { h.gameObject().SetActive(false); },
         true},
        {"parent deactivated", [](GameObject& p, Host&) { p.SetActive(false); }, true},
        {"deactivated and reactivated",
         [](GameObject&, Host& h) {
             // The first call already ends the routines, and reactivating does not bring them
             // back; the trace must match that of a plain deactivation.
             h.gameObject().SetActive(false);
             h.gameObject().SetActive(true);
         },
         true},
        {"host object destroyed", [](GameObject&, Host& h) { Destroy(&h.gameObject()); }, true},
        {"host behaviour destroyed", [](GameObject&, Host& h) { Destroy(&h); }, true},
        {"parent destroyed", [](GameObject& p, Host&) { Destroy(&p); }, true},
        {"host disabled", [](GameObject&, Host& h) { h.SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        trace.clear();
        const Ref<GameObject> parent = GameObject::Create("parent");
        const Ref<GameObject> child = GameObject::Create("child");
        child->transform().SetParent(&parent->transform());
        Host& host = child->AddComponent<Host>();
        // One routine resumes each frame and the other sits in a long wait, so ending is checked
        // for both; they are destroyed in start order.
        const RoutineHandle ticker = host.StartRoutine(Ticker(trace, "tick"));
        const RoutineHandle waiter = host.StartRoutine(Guarded(trace, "wait", 0));
        Engine::Step(0.1);

        c.act(*parent, host);
        // Ends at the call, not at the end of the frame.
        const Trace expectedNow =
            c.ends ? Trace{"tick@0", "tick@1", "tick destroyed", "wait0 destroyed"}
                   : Trace{"tick@0", "tick@1"};
        EXPECT_EQ(trace, expectedNow);
        EXPECT_EQ(ticker.IsRunning(), !c.ends);
        EXPECT_EQ(waiter.IsRunning(), !c.ends);

        Engine::Step(0.1);
        Trace expectedLater = expectedNow;
        if (!c.ends) {
            expectedLater.push_back("tick@2");
        }
        EXPECT_EQ(trace, expectedLater);
    }
}

TEST_F(RoutineTest, StartOnAHostThatCannotRunRoutinesDoesNothing) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, Host& host)> act;
    };
    const Case cases[] = {
        {"inactive object", [](GameObject&, Host& h) { h.gameObject().SetActive(false); }},
        {"inactive parent", [](GameObject& p, Host&) { p.SetActive(false); }},
        {"destroyed object", [](GameObject&, Host& h) { Destroy(&h.gameObject()); }},
        {"destroyed behaviour", [](GameObject&, Host& h) { Destroy(&h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        trace.clear();
        const Ref<GameObject> parent = GameObject::Create("parent");
        const Ref<GameObject> child = GameObject::Create("child");
        child->transform().SetParent(&parent->transform());
        Host& host = child->AddComponent<Host>();
        // No Step comes between this and StartRoutine, so a destroyed host is marked but not yet
        // freed and can still be called.
        c.act(*parent, host);

        const LogCapture log;
        const RoutineHandle handle = host.StartRoutine(Ticker(trace, "tick"));
        EXPECT_TRUE(handle.IsEmpty());
        EXPECT_FALSE(handle.IsRunning());
        Engine::RunFrames(2, 0.1);
        // Even the first step was skipped: once the body had begun, its ScopeNote and first tick
        // would have left lines.
        EXPECT_TRUE(trace.empty());
        EXPECT_TRUE(log.lines().empty());
    }
}

using HostAction = std::function<void(Host& host, const RoutineHandle& self)>;

// Reads its own handle through a pointer, since the caller assigns it only when StartRoutine
// returns. The opening NextFrame guarantees that has happened before *self is used.
Routine EndsItselfMidStep(Trace& trace, Host& host, const RoutineHandle* self, HostAction act) {
    const ScopeNote note(trace, "destroyed");
    co_await NextFrame();
    act(host, *self);
    trace.push_back(self->IsRunning() ? "running after act" : "stopped after act");
    // The step goes on to its next suspension, but a stopped routine starts no nested one.
    co_await Note(trace, "nested", NextFrame());
    trace.push_back("resumed");
}

TEST_F(RoutineTest, RoutineEndingItselfOrItsHostMidStepIsDestroyedAtItsNextSuspension) {
    struct Case {
        const char* name;
        HostAction act;
    };
    const Case cases[] = {
        {"destroys its host object",
         [](Host& h, const RoutineHandle&) { Destroy(&h.gameObject()); }},
        {"destroys its host behaviour", [](Host& h, const RoutineHandle&) { Destroy(&h); }},
        {"deactivates its host",
         [](Host& h, const RoutineHandle&) { h.gameObject().SetActive(false); }},
        {"stops itself", [](Host& h, const RoutineHandle& self) { h.StopRoutine(self); }},
        {"stops all on its host", [](Host& h, const RoutineHandle&) { h.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        trace.clear();
        Host& host = MakeHost("host");
        RoutineHandle self;
        self = host.StartRoutine(EndsItselfMidStep(trace, host, &self, c.act));
        MakeHost("other").StartRoutine(Ticker(trace, "other"));
        trace.clear();

        Engine::RunFrames(2, 0.1);
        // The rest of the step still runs, giving "stopped after act"; the frame goes at the next
        // co_await, before nested.begin could be written. The other host's ticker then takes its
        // turn in the same frame.
        EXPECT_EQ(trace, (Trace{"stopped after act", "destroyed", "other@1", "other@2"}));
        EXPECT_FALSE(self.IsRunning());
    }
}

TEST_F(RoutineTest, RoutinesResumeInStartOrder) {
    Host& first = MakeHost("first");
    Host& second = MakeHost("second");
    first.StartRoutine(Ticker(trace, "a"));
    second.StartRoutine(Ticker(trace, "b"));
    first.StartRoutine(Ticker(trace, "c"));
    trace.clear();
    Engine::RunFrames(2, 0.1);
    EXPECT_EQ(trace, (Trace{"a@1", "b@1", "c@1", "a@2", "b@2", "c@2"}));
}

// Starts a routine from inside the routine phase of frame 1; its first step runs there and then,
// but its wait must not be looked at until frame 2.
Routine Spawner(Trace& trace, Host& host) {
    co_await NextFrame();
    host.StartRoutine(Note(trace, "spawned", NextFrame()));
}

/// Starts a routine from its first Update.
class StartsInUpdate : public Behaviour {
public:
    explicit StartsInUpdate(Trace& trace) : trace_(&trace) {}
    void Update() override {
        if (!started_) {
            started_ = true;
            StartRoutine(Note(*trace_, "fromUpdate", NextFrame()));
        }
    }

private:
    Trace* trace_;
    bool started_ = false;
};

TEST_F(RoutineTest, WaitArmedDuringAFrameIsFirstCheckedInTheNextFrame) {
    Host& host = MakeHost("host");
    host.StartRoutine(Spawner(trace, host));
    GameObject::Create("updater")->AddComponent<StartsInUpdate>(trace);
    Engine::RunFrames(2, 0.1);
    // Update comes before the routine phase within a frame, so fromUpdate begins first; neither
    // NextFrame counts the frame it was armed in as the next.
    EXPECT_EQ(trace, (Trace{"fromUpdate.begin@1", "spawned.begin@1", "fromUpdate.end@2",
                            "spawned.end@2"}));
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndTheOthersGoOn) {
    struct Case {
        const char* name;
        std::function<Routine()> make;
    };
    const Case cases[] = {
        {"throws in its first step", [] { return Throws(Seconds(0.0), "boom"); }},
        {"throws after a frame", [] { return Throws(NextFrame(), "boom"); }},
        {"its condition throws",
         [] {
             // The condition throws on its first check in frame 1, so the routine never reaches
             // its own throw and the log shows the condition's message.
             return Throws(Until([]() -> bool { throw std::runtime_error("boom"); }), "unreached");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Init(Seed);
        trace.clear();
        const LogCapture log;
        // The faulty routine sits between two others in start order, so a failure that cut the
        // phase short would show as missing b lines.
        MakeHost("before").StartRoutine(Ticker(trace, "a"));
        const RoutineHandle failing = MakeHost("faulty").StartRoutine(c.make());
        MakeHost("after").StartRoutine(Ticker(trace, "b"));

        Engine::RunFrames(2, 0.1);
        EXPECT_FALSE(failing.IsRunning());
        EXPECT_EQ(trace, (Trace{"a@0", "b@0", "a@1", "b@1", "a@2", "b@2"}));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Exception, "routine on 'faulty': boom"));
    }
}

// Destroy marks the target in frame 1, and the handle, held by value in the coroutine frame, reads
// null in frame 2 instead of dangling.
Routine OutlivesItsTarget(Trace& trace, Ref<GameObject> target) {
    co_await NextFrame();
    Destroy(target.get());
    co_await NextFrame();
    trace.push_back(At(target ? "target alive" : "target gone"));
}

TEST_F(RoutineTest, HostRunsRoutinesThatOutliveTheObjectsTheyActOn) {
    const Ref<GameObject> customer = GameObject::Create("customer");
    const RoutineHandle handle =
        MakeHost("controller").StartRoutine(OutlivesItsTarget(trace, customer));
    Engine::RunFrames(2, 0.1);
    EXPECT_EQ(trace, (Trace{"target gone@2"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ShutdownDestroysPendingFramesAndOldHandlesStayEnded) {
    const RoutineHandle old = MakeHost("host").StartRoutine(Guarded(trace, "frame", 1));
    Engine::Shutdown();
    EXPECT_EQ(trace, (Trace{"frame0 destroyed", "frame1 destroyed"}));
    EXPECT_FALSE(old.IsRunning());

    Engine::Init(Seed);
    const RoutineHandle fresh = MakeHost("host").StartRoutine(Ticker(trace, "tick"));
    // The restarted engine must not give the new routine the old one's identity, or the old handle
    // would report it as running.
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(old.IsRunning());
    EXPECT_TRUE(fresh.IsRunning());
}

TEST_F(RoutineTest, MalformedRoutinesAndWaitsAreUsageErrors) {
    Host& host = MakeHost("host");
    EXPECT_THROW(host.StartRoutine(Routine()), UsageError);
    // Bad waits are refused when they are built, outside any routine; a NaN length compares false
    // with every time and so has no due moment.
    EXPECT_THROW(Seconds(std::numeric_limits<double>::quiet_NaN()), UsageError);
    EXPECT_THROW(Until({}), UsageError);
}

}  // namespace
}  // namespace engine
