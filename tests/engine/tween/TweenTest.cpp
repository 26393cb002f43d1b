/*
 * Pins down how tweens behave over time: when they read their start, how delay, loops, pausing and
 * clocks count, and where each kind of value, rotation or path lands. Each test sets up values or
 * transforms, steps the engine by known amounts and compares the result with numbers worked out by
 * hand. Frames are mostly 0.125 s, so eight of them make a second and the fractions are exact in
 * binary. Tweens write through references to test locals or into transforms, so tests that loop
 * over cases kill or drop the running ones before the next case.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace engine {
namespace {

class TweenTest : public test::TweenFixture {};

// The appear animation of a panel: placed 100 below at the call, then risen into place after a
// 0.2 s delay over 0.3 s with the default OutQuad.
TEST_F(TweenTest, ShowPresetHoldsItsStartStateThenLandsAtHalfASecond) {
    // The panel is created at home and then shifted, so the tween's end is the place it came from
    // and its start is wherever it stands when the delay runs out.
    const Vector3 home{1.0f, 2.0f, 3.0f};
    const Vector3 shift{0.0f, -100.0f, 0.0f};
    Transform& panel = MakeObject("panel", home);
    panel.SetPosition(home + shift);
    Tween::Move(panel, home, 0.3f).SetDelay(0.2f).OnStart(Mark("start")).OnComplete(Mark("end"));
    EXPECT_TRUE(test::Near(panel.position(), home + shift, 0.0f));

    // One row per 0.1 s frame. Frames 1 and 2 use up the delay, so frame 3 is a third of the way
    // through the 0.3 s.
    struct Row {
        int frame;
        float risen;  // share of the shift made up
    };
    // OutQuad: 1 - (1 - t)^2 at t = 1/3 and 2/3.
    const Row rows[] = {{1, 0.0f}, {2, 0.0f}, {3, 5.0f / 9.0f}, {4, 8.0f / 9.0f}, {5, 1.0f}};
    for (const Row& row : rows) {
        Engine::Step(0.1);
        SCOPED_TRACE(row.frame);
        // In frame 3 the panel has made up 5/9 of the shift: 2 - 100 * 4/9, about -42.4.
        EXPECT_NEAR(panel.position().y, home.y + shift.y * (1.0f - row.risen), 1e-3f);
    }
    // Exactly home, not merely near it.
    EXPECT_EQ(panel.position().x, home.x);
    // Exact comparison on purpose: the last frame has to write the end value itself, not a blend
    // that rounding leaves slightly off.
    EXPECT_EQ(panel.position().y, home.y);
    EXPECT_EQ(panel.position().z, home.z);
    // The start callback belongs to the frame in which the delay runs out, although the panel has
    // not moved yet.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start@2", "end@5"}));
}

// If the start were read in the call, the box would jump back toward the origin when the delay
// ends, undoing the game's own move.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Transform& box = MakeObject("box");
    const TweenRef move =
        Tween::Move(box, {8.0f, 0.0f, 0.0f}, 1.0f).SetDelay(0.25f).SetEase(Ease::Linear);
    Frames(1);
    box.SetPosition({4.0f, 0.0f, 0.0f});  // moved by the game while the delay runs
    Frames(1);
    EXPECT_TRUE(test::Near(box.position(), {4.0f, 0.0f, 0.0f}));
    Frames(2);
    EXPECT_TRUE(test::Near(box.position(), {5.0f, 0.0f, 0.0f}));  // a quarter of 4 -> 8
    // Elapsed time includes the delay: two frames of waiting plus two of movement.
    EXPECT_FLOAT_EQ(move.Elapsed(), 0.5f);
}

// Even an instant tween waits for a frame. That lets the caller finish chaining setters such as
// `OnComplete` before anything can fire.
TEST_F(TweenTest, ZeroDurationCompletesAtTheNextFrameNeverInTheCall) {
    Transform& box = MakeObject("box");
    const TweenRef snap = Tween::Move(box, {3.0f, 0.0f, 0.0f}, 0.0f).OnComplete(Mark("done"));
    EXPECT_TRUE(test::Near(box.position(), Vector3::zero(), 0.0f));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(snap.IsActive());
    Frames(1);
    EXPECT_TRUE(test::Near(box.position(), {3.0f, 0.0f, 0.0f}, 0.0f));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"done@1"}));
    EXPECT_FALSE(snap.IsActive());
}

/// Starts a float tween from its first Update, in the middle of a frame.
class LateStarter : public Behaviour {
public:
    explicit LateStarter(float& value) : value_(&value) {}
    void Update() override {
        // Update runs each frame; the flag keeps it to a single tween.
        if (!made_) {
            made_ = true;
            // The lambdas capture a copy of the pointer instead of `this`, so the tween does not
            // depend on the component staying alive.
            float* value = value_;
            Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear);
        }
    }

private:
    float* value_;  // the test's local, which outlives the engine run
    bool made_ = false;
};

// A tween made in the middle of a frame must not be charged for that frame's time. It stays at 0
// through frame 1 and shows one step, 0.125, after frame 2.
TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesInTheNextFrame) {
    float value = 0.0f;
    GameObject::Create("starter")->AddComponent<LateStarter>(value);
    Frames(1);
    EXPECT_EQ(value, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.125f);
}

// Two equal tweens differ just in their clock. After four frames the real one is at 0.5 whatever
// the scale, while the scaled one has covered 0.5 * 0.25 = 0.125, or nothing at scale 0.
TEST_F(TweenTest, RealClockIgnoresTheTimeScale) {
    const float scales[] = {0.0f, 0.25f};
    for (const float scale : scales) {
        SCOPED_TRACE(scale);
        float scaled = 0.0f;
        float real = 0.0f;
        Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear);
        Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetUpdate(Clock::Real);
        Time::SetTimeScale(scale);
        Frames(4);
        EXPECT_NEAR(scaled, 0.5f * scale, 1e-6f);
        EXPECT_NEAR(real, 0.5f, 1e-6f);
        // Drops both unfinished tweens while the locals they write to still exist, so the next
        // scale starts with none left over.
        Engine::Shutdown();
        Engine::Init(Seed);
    }
}

// The table tells rounding rules apart: 2.5 to 2 and 0.5 to 0 rule out rounding halves up, while
// 3.5 to 4 and 1.5 to 2 rule out cutting off the fraction.
TEST_F(TweenTest, IntTweensRoundHalvesToEven) {
    struct Case {
        int end;
        int frames;  // of 0.125 s through one linear second
        int expected;
    };
    const Case cases[] = {
        {5, 4, 2},    // 2.5
        {7, 4, 4},    // 3.5
        {-5, 4, -2},  // -2.5
        {3, 4, 2},    // 1.5
        {1, 4, 0},    // 0.5
        {5, 2, 1},    // 1.25
        {5, 8, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        SCOPED_TRACE(c.frames);
        int value = 0;
        const TweenRef tween =
            Tween::To([&] { return value; }, [&](int v) { value = v; }, c.end, 1.0f);
        tween.SetEase(Ease::Linear);
        Frames(c.frames);
        EXPECT_EQ(value, c.expected);
        // Cases shorter than eight frames leave the tween running, and it holds a reference to
        // this iteration's `value`.
        tween.Kill();
    }
}

// Nothing stops two tweens from sharing a property. Both write in each frame, in the order they
// were made, so the later one's value is what remains.
TEST_F(TweenTest, LaterTweenWinsWhenTwoWriteOneProperty) {
    float value = 0.0f;
    const auto get = [&] { return value; };
    const auto set = [&](float v) { value = v; };
    Tween::To(get, set, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To(get, set, -10.0f, 0.5f).SetEase(Ease::Linear);
    // The second starts from what the first wrote in frame 1: 1.25, then heads for -10.
    const float expected[] = {-1.5625f, -4.375f, -7.1875f, -10.0f, 6.25f, 7.5f};
    // Frame 1 gives 1.25 + (-10 - 1.25) * 0.25 = -1.5625. The second tween ends in frame 4, and
    // from frame 5 the first shows through again at 10 * 5/8 = 6.25, since it blends from its own
    // captured start of 0.
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        SCOPED_TRACE(frame + 1);
        EXPECT_NEAR(value, expected[frame], 1e-5f);
    }
}

TEST_F(TweenTest, LoopsRestartReverseOrBuildUp) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> values;  // after each 0.25 s frame of a linear 0 -> 1 second
        int stepsDone;
        bool completes;
    };
    // A frame that lands exactly on a loop boundary already belongs to the next loop: Restart
    // shows 0 after the fourth frame, not 1. The last loop has no successor and keeps its end
    // value. Yoyo runs every second loop backwards, so two loops end at 0, and Incremental adds
    // the whole span again, going from 1 to 2. A count of -1 keeps stepping without completing.
    const Case cases[] = {
        {"restart",
         2,
         LoopType::Restart,
         {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f},
         2,
         true},
        {"yoyo", 2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}, 2, true},
        {"incremental",
         2,
         LoopType::Incremental,
         {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f},
         2,
         true},
        {"forever",
         -1,
         LoopType::Restart,
         {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 0.0f},
         3,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int steps = 0;
        int completions = 0;
        const TweenRef tween =
            Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear)
                .SetLoops(c.loops, c.type)
                .OnStepComplete([&] { ++steps; })
                .OnComplete([&] { ++completions; });
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Frames(1, 0.25);
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(value, c.values[i], 1e-6f);
        }
        EXPECT_EQ(steps, c.stepsDone);
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        EXPECT_EQ(tween.IsActive(), !c.completes);
        // The endless case is still active here and refers to the locals of this iteration.
        tween.Kill();
    }
}

// Five frames of 0.25 s end a quarter into the second loop: 2 + (4 - 2) * 0.25 = 2.5. Reading the
// start again would have picked up the 100 and given 76.
TEST_F(TweenTest, RestartLoopsGoBackToTheFirstCapturedStart) {
    float value = 2.0f;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnStepComplete([&] { value = 100.0f; });  // a write between loops is not a new start
    Frames(5, 0.25);
    EXPECT_NEAR(value, 2.5f, 1e-6f);
}

TEST_F(TweenTest, PausedTweenReportsItsTimingAndPlaysLater) {
    Transform& box = MakeObject("box");
    const TweenRef appear = Tween::Scale(box, 2.0f, 0.5f)
                                .SetDelay(0.25f)
                                .SetEase(Ease::Linear)
                                .SetLoops(3)
                                .OnStart(Mark("start"));
    appear.Pause();
    EXPECT_FLOAT_EQ(appear.Duration(), 0.5f);
    // The total covers the three loops, 3 * 0.5, and leaves out the delay.
    EXPECT_FLOAT_EQ(appear.Duration(true), 1.5f);
    EXPECT_FLOAT_EQ(appear.Delay(), 0.25f);
    EXPECT_TRUE(appear.IsActive());
    EXPECT_FALSE(appear.IsPlaying());

    // Set after the tween was made but before its delay has run, so this zero becomes the start
    // scale.
    box.SetLocalScale({0.0f, 0.0f, 0.0f});
    Frames(4);
    // Pausing stops the delay as well, so four frames add nothing to the elapsed time.
    EXPECT_FLOAT_EQ(appear.Elapsed(), 0.0f);
    EXPECT_TRUE(test::Near(box.localScale(), Vector3::zero(), 0.0f));

    appear.Play();
    EXPECT_TRUE(appear.IsPlaying());
    Frames(3);  // 0.25 s of delay, then a quarter of the first loop
    // Four paused frames came first; the two frames of delay are 5 and 6, hence the stamp.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start@6"}));
    EXPECT_TRUE(test::Near(box.localScale(), {0.5f, 0.5f, 0.5f}));
    appear.Pause();
    Frames(2);
    EXPECT_TRUE(test::Near(box.localScale(), {0.5f, 0.5f, 0.5f}));
    // Three played frames make 0.375 s, delay included, and the two paused ones leave that
    // untouched.
    EXPECT_FLOAT_EQ(appear.Elapsed(), 0.375f);
}

TEST_F(TweenTest, DurationWithLoopsIsInfiniteWhenLoopingForever) {
    Transform& box = MakeObject("box");
    const TweenRef spin = Tween::RotateLocal(box, {0.0f, 90.0f, 0.0f}, 0.5f).SetLoops(-1);
    // Infinity equals itself, so a plain equality check works; the length of one loop stays
    // finite.
    EXPECT_EQ(spin.Duration(true), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(spin.Duration(), 0.5f);
}

// Runs each shortcut for its 0.5 s, four frames, and checks the matching world or local property.
// A shortcut that wrote in the wrong space would miss its target under the turned parent.
TEST_F(TweenTest, ShortcutsReachTheirEnds) {
    struct Case {
        const char* name;
        std::function<TweenRef(Transform&)> make;
        std::function<bool(const Transform&)> atEnd;
    };
    const Vector3 target{1.0f, 2.0f, 3.0f};
    const Case cases[] = {
        {"Move", [&](Transform& t) { return Tween::Move(t, target, 0.5f); },
         [&](const Transform& t) { return test::Near(t.position(), target); }},
        {"MoveLocal", [&](Transform& t) { return Tween::MoveLocal(t, target, 0.5f); },
         [&](const Transform& t) { return test::Near(t.localPosition(), target); }},
        {"MoveLocalX", [](Transform& t) { return Tween::MoveLocalX(t, 7.0f, 0.5f); },
         [](const Transform& t) {
             // The 5 is the child's starting local y, which a move along x has to leave alone.
             return test::Near(t.localPosition(), {7.0f, 5.0f, 0.0f});
         }},
        {"MoveLocalY", [](Transform& t) { return Tween::MoveLocalY(t, 7.0f, 0.5f); },
         [](const Transform& t) {
             return test::Near(t.localPosition(), {0.0f, 7.0f, 0.0f});
         }},
        {"MoveLocalZ", [](Transform& t) { return Tween::MoveLocalZ(t, 7.0f, 0.5f); },
         [](const Transform& t) {
             return test::Near(t.localPosition(), {0.0f, 5.0f, 7.0f});
         }},
        {"Rotate",
         [](Transform& t) {
             return Tween::Rotate(t, {0.0f, 90.0f, 0.0f}, 0.5f);
         },
         [](const Transform& t) {
             // World rotation: with the parent turned by 45 degrees, writing 90 as a local yaw
             // would give 135 here.
             return test::Near(t.rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
         }},
        {"RotateLocal",
         [](Transform& t) {
             return Tween::RotateLocal(t, {30.0f, 0.0f, 0.0f}, 0.5f);
         },
         [](const Transform& t) {
             return test::Near(t.localRotation(), Quaternion::Euler(30.0f, 0.0f, 0.0f));
         }},
        {"Scale vector", [&](Transform& t) { return Tween::Scale(t, target, 0.5f); },
         [&](const Transform& t) { return test::Near(t.localScale(), target); }},
        {"Scale float", [](Transform& t) { return Tween::Scale(t, 3.0f, 0.5f); },
         [](const Transform& t) {
             return test::Near(t.localScale(), {3.0f, 3.0f, 3.0f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Under a moved, turned parent, so world and local writes differ.
        Transform& parent = MakeObject("parent", {10.0f, 0.0f, 0.0f});
        parent.SetRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
        Transform& child = MakeObject("child");
        child.SetParent(&parent, false);
        child.SetLocalPosition({0.0f, 5.0f, 0.0f});
        const TweenRef tween = c.make(child);
        Frames(2);
        // Halfway through, the target must not be reached yet. This catches a shortcut that jumps
        // there at once and a check that would pass from the start.
        EXPECT_FALSE(c.atEnd(child));
        Frames(2);
        EXPECT_TRUE(c.atEnd(child));
        EXPECT_FALSE(tween.IsActive());
    }
}

// One axis leaves the others free for other writers.
TEST_F(TweenTest, SingleAxisMoveKeepsTheOtherAxes) {
    Transform& box = MakeObject("box");
    Tween::MoveLocalY(box, 8.0f, 0.5f);
    Frames(1);
    // Another writer changes x and z while y is handed back as it is. The tween has to write y
    // over the current position; putting back a whole captured vector would reset x and z to 0.
    box.SetLocalPosition({3.0f, box.localPosition().y, 4.0f});
    Frames(3);
    EXPECT_TRUE(test::Near(box.localPosition(), {3.0f, 8.0f, 4.0f}));
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
    struct Case {
        const char* name;
        float fromYaw;
        float toYaw;
        float halfwayYaw;
    };
    // From 350 to 10 the short way is +20 degrees, with 0 in the middle; from 20 to 300 it is -80,
    // with 340 in the middle. Blending the plain yaw numbers would give 180 and 160.
    const Case cases[] = {
        {"across zero", 350.0f, 10.0f, 0.0f},
        {"across zero backwards", 20.0f, 300.0f, 340.0f},
        {"plain", 0.0f, 90.0f, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& box = MakeObject("box");
        box.SetLocalRotation(Quaternion::Euler(0.0f, c.fromYaw, 0.0f));
        Tween::RotateLocal(box, {0.0f, c.toYaw, 0.0f}, 1.0f).SetEase(Ease::Linear);
        Frames(4);
        EXPECT_TRUE(test::Near(box.localRotation(), Quaternion::Euler(0.0f, c.halfwayYaw, 0.0f)));
        Frames(4);
        EXPECT_TRUE(test::Near(box.localRotation(), Quaternion::Euler(0.0f, c.toYaw, 0.0f)));
    }
}

// The path begins at the box's own position, so the first leg runs from the origin to the first
// waypoint. Time is spread by length over the whole path, not per leg.
TEST_F(TweenTest, LinearPathRunsItsCornersAtConstantSpeed) {
    Transform& box = MakeObject("box");
    // 30 units in 3 s: 1.25 units per 0.125 s frame, turning at each waypoint.
    Tween::Path(box, {{10.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 0.0f}}, 3.0f,
                PathType::Linear)
        .SetEase(Ease::Linear);
    struct Row {
        int frame;
        Vector3 at;
    };
    // Frame 9 is 11.25 units along: 10 for the first leg and 1.25 up the second. Frame 20 is 25
    // units along, halfway through the third.
    const Row rows[] = {
        {4, {5.0f, 0.0f, 0.0f}},    {8, {10.0f, 0.0f, 0.0f}},  {9, {10.0f, 1.25f, 0.0f}},
        {16, {10.0f, 10.0f, 0.0f}}, {20, {5.0f, 10.0f, 0.0f}}, {24, {0.0f, 10.0f, 0.0f}},
    };
    int frame = 0;
    for (const Row& row : rows) {
        // Rows hold absolute frame numbers, so just the difference is run; they have to be in
        // rising order.
        Frames(row.frame - frame);
        frame = row.frame;
        SCOPED_TRACE(row.frame);
        EXPECT_TRUE(test::Near(box.position(), row.at));
    }
}

// A curve followed by its raw parameter would speed up and slow down. The test records the
// position after each of 200 small steps and requires nearly equal step lengths.
TEST_F(TweenTest, CatmullRomPathPassesItsWaypointsAtConstantSpeed) {
    Transform& box = MakeObject("box");
    const std::vector<Vector3> waypoints{{5.0f, 5.0f, 0.0f}, {10.0f, 0.0f, 0.0f}};
    Tween::Path(box, waypoints, 2.0f).SetEase(Ease::Linear);
    // The trail starts with the position before the first step, so 201 points give 200 step
    // lengths.
    std::vector<Vector3> trail{box.position()};
    for (int i = 0; i < 200; ++i) {
        Engine::Step(0.01);
        trail.push_back(box.position());
        // Step 100 of 200, one second into the two.
        if (i == 99) {
            // The path is mirror-symmetric, so its middle is the middle waypoint.
            EXPECT_TRUE(test::Near(box.position(), waypoints[0], 1e-3f));
        }
    }
    EXPECT_TRUE(test::Near(trail.back(), waypoints[1], 0.0f));

    std::vector<float> steps;
    for (std::size_t i = 1; i < trail.size(); ++i) {
        steps.push_back(Vector3::Distance(trail[i - 1], trail[i]));
    }
    float mean = 0.0f;
    for (const float step : steps) {
        // Each step is divided by the count as it is added, so the sum is the mean, and mean times
        // count below is the travelled length.
        mean += step / static_cast<float>(steps.size());
    }
    // The curve bows away from the straight chords: longer than the 14.14 of the two chords.
    EXPECT_GT(mean * static_cast<float>(steps.size()), 14.2f);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // The walk is exact along the samples; a frame's chord across a sample corner runs up to
        // about 1 % short where the curve turns hardest, at the middle waypoint.
        EXPECT_NEAR(steps[i], mean, mean * 0.02f);
    }
}

TEST_F(TweenTest, LocalPathFollowsItsParent) {
    Transform& parent = MakeObject("parent", {0.0f, 100.0f, 0.0f});
    Transform& box = MakeObject("box");
    box.SetParent(&parent, false);
    Tween::Path(box, {{4.0f, 0.0f, 0.0f}}, 1.0f, PathType::Linear, PathSpace::Local)
        .SetEase(Ease::Linear);
    Frames(4);
    // The parent moves when the path is half done. Points kept in local space travel with it, so
    // the box ends at y 200 in the world while its local end stays the waypoint.
    parent.SetPosition({0.0f, 200.0f, 0.0f});
    Frames(4);
    EXPECT_TRUE(test::Near(box.localPosition(), {4.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(test::Near(box.position(), {4.0f, 200.0f, 0.0f}));
}

// The error has to come from the call itself, where the caller can see it; no frame is run.
TEST_F(TweenTest, PathResolutionBelowOneIsAUsageError) {
    Transform& box = MakeObject("box");
    EXPECT_THROW(
        Tween::Path(box, {{1.0f, 0.0f, 0.0f}}, 1.0f, PathType::CatmullRom, PathSpace::World, 0),
        UsageError);
}

// One quarter of the way, each channel has to show a quarter of its own end, negative ones
// included. These quarters are exact in binary, so the size and the tint can be compared with ==.
TEST_F(TweenTest, ValueTweensOfEachKindBlendTheirChannels) {
    Vector2 size{0.0f, 0.0f};
    Vector3 focus{0.0f, 0.0f, 0.0f};
    Color tint{0.0f, 0.0f, 0.0f, 0.0f};
    Tween::To([&] { return size; }, [&](Vector2 v) { size = v; }, Vector2{4.0f, -8.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return focus; }, [&](Vector3 v) { focus = v; }, Vector3{4.0f, 8.0f, 12.0f},
              1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return tint; }, [&](Color c) { tint = c; }, Color{1.0f, 0.5f, 0.25f, 1.0f},
              1.0f)
        .SetEase(Ease::Linear);
    Frames(2);
    EXPECT_TRUE(size == (Vector2{1.0f, -2.0f}));
    EXPECT_TRUE(test::Near(focus, {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(tint == (Color{0.25f, 0.125f, 0.0625f, 0.25f}));
}

TEST_F(TweenTest, CurveEaseReplacesTheEquation) {
    float value = 0.0f;
    // Rises to 1 at the middle and comes back: a punch that ends where it began.
    AnimationCurve punch;
    punch.AddKey(0.0f, 0.0f);
    punch.AddKey(0.5f, 1.0f);
    punch.AddKey(1.0f, 0.0f);
    // The curve's output is used as the blend factor, so 1 at the middle key means the full 10 at
    // half time.
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).SetEase(punch);
    Frames(4);
    EXPECT_NEAR(value, 10.0f, 1e-5f);
    Frames(4);
    // The final frame has to take the curve's value at 1, which is 0 here. Writing the end value
    // on completion would leave 10.
    EXPECT_NEAR(value, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
