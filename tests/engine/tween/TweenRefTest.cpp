/*
 * Checks what a tween handle can do to its tween: kill it, complete it early, attach callbacks,
 * and stay harmless once the tween is gone. Most tests build a tween from `Traced`, run a fixed
 * number of 0.125 s frames and compare the recorded callback trace with an exact list, so both the
 * order of callbacks and the frame they ran in matter. `TakeEvents` empties the trace, so each
 * comparison covers just what happened since the last one. The tweened floats are locals captured
 * by reference and are written while frames run.
 */
#include "engine/tween/TweenRef.h"

#include "engine/tween/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

class TweenRefTest : public test::TweenFixture {
protected:
    // A linear 0 -> 1 second on `value` that notes every callback.
    TweenRef Traced(float& value, const std::string& label) {
        // The setter writes straight into the caller's float, so that variable has to live as long
        // as frames can still move the tween. A test that sets one of these callbacks again
        // replaces the mark given here.
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .OnStart(Mark(label + ".start"))
            .OnStepComplete(Mark(label + ".step"))
            .OnComplete(Mark(label + ".complete"));
    }
};

TEST_F(TweenRefTest, KillStopsWhereItIsWithoutCallbacks) {
    float value = 0.0f;
    int updates = 0;
    // The handle is const, yet callbacks can be added and the tween killed through it: constness
    // covers the handle, not the tween behind it.
    const TweenRef tween = Traced(value, "a").OnUpdate([&] { ++updates; });
    Frames(2);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    Frames(10);
    // Two frames of 0.125 s on a linear second give 0.25. The ten frames after the kill would have
    // carried a live tween to 1.
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.start@1"}));
}

// Finishing early has to look like a normal finish: the end value is written, then update, step
// and complete fire in that order. A tween still in its delay gets its start callback first, so
// listeners see a whole life cycle.
TEST_F(TweenRefTest, CompleteAndKillWithCompleteJumpToTheEndWithCallbacks) {
    struct Case {
        const char* name;
        int framesFirst;  // 0: still in its delay, never started
        std::function<void(const TweenRef&)> finish;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Complete",
         2,
         [](const TweenRef& t) { t.Complete(); },
         {"a.update@2", "a.step@2", "a.complete@2"}},
        {"Kill(true)",
         2,
         [](const TweenRef& t) { t.Kill(true); },
         {"a.update@2", "a.step@2", "a.complete@2"}},
        {"Complete before start",
         0,
         [](const TweenRef& t) { t.Complete(); },
         {"a.start@0", "a.update@0", "a.step@0", "a.complete@0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine run per case sets the frame count back to 0, which the "@2" and "@0" stamps
        // in the table rely on.
        Engine::Shutdown();
        Engine::Init(Seed);
        float value = 0.0f;
        // The delay lasts exactly one frame, so two lead-in frames leave the tween started and
        // under way, while zero frames leave it waiting.
        const TweenRef tween = Traced(value, "a").SetDelay(0.125f);
        Frames(c.framesFirst);
        // Attached after the lead-in frames, so the trace shows just the update caused by
        // `finish`.
        tween.OnUpdate(Mark("a.update"));
        // Throws away the start mark of the lead-in; the expected lists hold just what `finish`
        // itself triggers.
        TakeEvents();
        c.finish(tween);
        EXPECT_EQ(value, 1.0f);
        EXPECT_EQ(TakeEvents(), c.expected);
        EXPECT_FALSE(tween.IsActive());
        // More frames must not repeat the completion or write again.
        Frames(3);
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(TweenRefTest, OnUpdateFollowsEveryWriteAndCompletionComesLast) {
    float value = 0.0f;
    // The handler reads `value` when it runs, so each entry shows that the write came before the
    // callback. `std::to_string` prints six decimals, which is enough for eighths such as 0.125
    // and 0.875.
    const TweenRef tween =
        Traced(value, "a").OnUpdate([&] { events.push_back("a.update=" + std::to_string(value)); });
    // One loop means a single pass: one step and one completion, both in frame 8.
    tween.SetLoops(1);
    Frames(8);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{
                  "a.start@1", "a.update=0.125000", "a.update=0.250000", "a.update=0.375000",
                  "a.update=0.500000", "a.update=0.625000", "a.update=0.750000",
                  "a.update=0.875000", "a.update=1.000000", "a.step@8", "a.complete@8"}));
}

TEST_F(TweenRefTest, KillingFromInsideCallbacksIsSafe) {
    float first = 0.0f;
    float second = 0.0f;
    float third = 0.0f;
    // Both handles are declared before any tween is made, so the completion lambda can capture
    // them by reference and find them filled in when it runs eight frames later.
    TweenRef secondTween;
    TweenRef firstTween;
    // This handler takes the place of the one from `Traced`, which is why the trace ends in
    // "first.complete" without a frame stamp.
    firstTween = Traced(first, "first").OnComplete([&] {
        events.push_back("first.complete");
        firstTween.Kill();   // itself, while finishing
        secondTween.Kill();  // a later one, not yet updated this frame
    });
    secondTween = Tween::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 2.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete(Mark("second.complete"));
    // Kills itself from its own first update: no later write and no completion.
    TweenRef thirdTween;
    // The first update comes after the first write, so `third` keeps the 0.125 of frame 1 and
    // stays there.
    thirdTween = Tween::To([&] { return third; }, [&](float v) { third = v; }, 1.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .OnUpdate([&] { thirdTween.Kill(); })
                     .OnComplete(Mark("third.complete"));
    // Stops one frame short of the first tween's end. The second runs over 2 s, so it stands at 7
    // * 0.125 / 2 = 0.4375; an eighth move would make it 0.5.
    Frames(7);
    EXPECT_FLOAT_EQ(second, 0.4375f);
    Frames(1);
    // The kill came before the second tween's turn in frame 8.
    EXPECT_FLOAT_EQ(second, 0.4375f);
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_FLOAT_EQ(third, 0.125f);
    // Twenty frames in all make 2.5 s, past the second tween's 2 s end, so a kill that merely
    // delayed it would show up here.
    Frames(12);
    EXPECT_FLOAT_EQ(second, 0.4375f);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"first.start@1", "first.step@8", "first.complete"}));
    EXPECT_FALSE(firstTween.IsActive());
    EXPECT_FALSE(secondTween.IsActive());
    EXPECT_FALSE(thirdTween.IsActive());
}

// Covers both ways a handle can be dead: its tween was killed, or it never had one. Either way
// setters must still return something to chain on, controls must do nothing and timing reads must
// give zero.
TEST_F(TweenRefTest, DeadHandleDoesNothing) {
    float value = 0.0f;
    const TweenRef finished = Traced(value, "a");
    finished.Kill();
    const TweenRef empty;
    for (const TweenRef& dead : {finished, empty}) {
        dead.SetDelay(1.0f).SetEase(Ease::InBack).SetLoops(3).SetId("x").OnComplete(Mark("no"));
        dead.Pause();
        dead.Play();
        dead.Complete();
        // Completing kill on a dead handle must not jump to the end either; `value` is still 0
        // after the loop.
        dead.Kill(true);
        EXPECT_FALSE(dead.IsActive());
        EXPECT_FALSE(dead.IsPlaying());
        EXPECT_EQ(dead.Duration(), 0.0f);
        EXPECT_EQ(dead.Delay(), 0.0f);
        EXPECT_EQ(dead.Elapsed(), 0.0f);
    }
    Frames(10);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(events.empty());
}

// A handle kept across a restart must not come to mean a tween of the new run, even though `fresh`
// is the first tween of its run just as `old` was of the earlier one.
TEST_F(TweenRefTest, HandleOfAnEarlierEngineRunNeverReachesANewTween) {
    float value = 0.0f;
    const TweenRef old = Traced(value, "old");
    Engine::Shutdown();
    EXPECT_TRUE(events.empty());  // dropped without callbacks
    Engine::Init(Seed);
    const TweenRef fresh = Traced(value, "fresh");
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old == fresh);
}

// An exception in one callback costs just that call. The value was already written, the same tween
// goes on to its step and completion, and tweens later in the frame still get their turn.
TEST_F(TweenRefTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    float thrower = 0.0f;
    float other = 0.0f;
    Traced(thrower, "thrower").OnUpdate([] { throw std::runtime_error("broken handler"); });
    Traced(other, "other");
    Frames(8);
    EXPECT_EQ(thrower, 1.0f);
    EXPECT_EQ(other, 1.0f);
    // One throw and one log entry per frame, for the eight frames of the linear second.
    EXPECT_EQ(capture.CountContaining(LogLevel::Exception, "broken handler"), 8u);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"thrower.start@1", "other.start@1", "thrower.step@8",
                                        "thrower.complete@8", "other.step@8", "other.complete@8"}));
}

// Unlike a throwing callback, a throwing getter ends the tween: without a start value there is
// nothing to blend from. No start callback fires and the setter is not called.
TEST_F(TweenRefTest, ThrowingGetterDropsTheTweenWithOneLine) {
    LogCapture capture;
    float value = 0.0f;
    // The return type is spelled out because a lambda that just throws would be deduced to return
    // void and could not serve as a float getter.
    const TweenRef tween = Tween::To([]() -> float { throw std::runtime_error("no source"); },
                                     [&](float v) { value = v; }, 1.0f, 1.0f)
                               .OnStart(Mark("start"));
    // Three frames, so a tween that tried its getter again each frame would log three lines
    // instead of one.
    Frames(3);
    EXPECT_EQ(capture.CountContaining(LogLevel::Exception, "no source"), 1u);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace engine
