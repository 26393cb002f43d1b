/*
 * Checks how an animator plays a controller: parameters, transitions, nested machines, clip
 * events, time and lifecycle. Most tests author a small controller, add an animator, step frames
 * and compare the current state or a shared trace of hook calls. A step advances a quarter of a
 * second at normal time scale. The first step only enters the default state; from the next one on,
 * a step advances time, runs update hooks and then checks transitions, which is why the frame
 * counts below are one higher than the time played.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/engine/anim/AnimatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::AnimatorFixture;
using test::Deactivator;
using test::EnterCounter;
using test::EventReceiver;
using test::HookTrace;
using test::MachinePicker;
using test::StateTrace;
using test::Thrower;
using test::VariantPicker;
using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;
using Node = AnimatorController::NodeKind;

// State behaviours are handed the fixture's trace, so hooks from different states land in one list
// and their relative order can be checked.
class AnimatorTest : public AnimatorFixture {
protected:
    // "A" (default, looping) and "B", each traced, with "Go" (trigger) leading from A to B.
    AnimatorController& TwoStates(float duration = 0.0f) {
        AnimatorController& c = NewController();
        c.AddParameter({.name = "Go", .type = Type::Trigger});
        auto& root = c.rootStateMachine();
        root.AddState("A", 1.0f, true).AddBehaviour<StateTrace>(&trace, "A");
        root.AddState("B", 1.0f, true).AddBehaviour<StateTrace>(&trace, "B");
        // With the default duration of 0 the switch is complete within one update; a longer one
        // keeps both states playing for a while.
        root.AddTransition(
            {.from = "A", .to = "B", .conditions = {{"Go", Mode::If}}, .duration = duration});
        return c;
    }

    // State info identifies states by hash, so the name is found by trying the candidates in turn.
    // A state outside the list gives "?", which makes the comparison fail visibly.
    static std::string StateName(const Animator& animator,
                                 const std::vector<std::string>& candidates) {
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo();
        for (const std::string& name : candidates) {
            if (info.IsName(name)) {
                return name;
            }
        }
        return "?";
    }
};

TEST_F(AnimatorTest, StringToHashIsFnv1a32OverUtf8) {
    struct Case {
        const char* text;
        std::uint32_t hash;
    };
    const Case cases[] = {
        {"", 0x811c9dc5u},
        {"a", 0xe40c292cu},
        {"foobar", 0xbf9cf968u},
        {"Idle", 0x45aa17b3u},
        {"Base Layer.Idle", 0xcd25fd1fu},
        {"\xc3\xa9", 0x1e9de8c1u},  // é
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The function returns a signed int, so a hash with its top bit set, such as 0xe40c292c
        // for "a", comes back negative. The expected value is converted the same way before
        // comparing.
        EXPECT_EQ(Animator::StringToHash(c.text), static_cast<int>(c.hash));
    }
}

// Values are written by hash and read by name, and the other way round, so both routes must lead
// to the same storage. GetBool on a trigger tells whether it is currently set.
TEST_F(AnimatorTest, ParametersAnswerByNameAndByHash) {
    AnimatorController& c = NewController();
    c.AddParameter({.name = "Speed", .type = Type::Float, .defaultFloat = 0.5f})
        .AddParameter({.name = "Count", .type = Type::Int, .defaultInt = 3})
        .AddParameter({.name = "Open", .type = Type::Bool, .defaultBool = true})
        .AddParameter({.name = "Go", .type = Type::Trigger});
    c.rootStateMachine().AddState("Idle");
    Animator& a = AddAnimator(c);
    const int speed = Animator::StringToHash("Speed");
    const int count = Animator::StringToHash("Count");
    const int open = Animator::StringToHash("Open");
    const int go = Animator::StringToHash("Go");

    EXPECT_EQ(a.GetFloat(speed), 0.5f);
    EXPECT_EQ(a.GetInteger("Count"), 3);
    EXPECT_TRUE(a.GetBool(open));
    EXPECT_FALSE(a.GetBool("Go"));

    a.SetFloat(speed, 2.5f);
    a.SetInteger("Count", -7);
    a.SetBool(open, false);
    a.SetTrigger(go);
    EXPECT_EQ(a.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(a.GetInteger(count), -7);
    EXPECT_FALSE(a.GetBool("Open"));
    EXPECT_TRUE(a.GetBool(go));
    a.ResetTrigger("Go");
    EXPECT_FALSE(a.GetBool(go));
}

// A missing name reads as 0 and a setter of the wrong type leaves the value alone. Repeats stay
// silent: three uses of "Missing" and two wrong writes to "Speed" make two warnings in all.
TEST_F(AnimatorTest, UnknownOrMistypedParameterWarnsOnceAndChangesNothing) {
    AnimatorController& c = NewController();
    c.AddParameter({.name = "Speed", .type = Type::Float, .defaultFloat = 0.5f});
    c.rootStateMachine().AddState("Idle");
    Animator& a = AddAnimator(c);
    LogCapture log;

    a.SetFloat("Missing", 1.0f);
    a.SetFloat("Missing", 2.0f);
    EXPECT_EQ(a.GetFloat("Missing"), 0.0f);
    a.SetInteger("Speed", 4);
    a.SetInteger("Speed", 5);

    EXPECT_EQ(a.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Missing"), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Speed"), 1u);
}

// A set trigger stays set until a transition uses it. Jump's clip lasts 0.5 seconds, two frames,
// so after entering in frame 0 it reaches its exit time of 1.0 in frame 2. The trigger set again
// in frame 1 survives that return to Idle and starts the second jump in frame 3.
TEST_F(AnimatorTest, TriggerIsConsumedByOneTransitionAndWaitsForOne) {
    AnimatorController& c = NewController();
    c.AddParameter({.name = "Jump", .type = Type::Trigger});
    auto& root = c.rootStateMachine();
    root.AddState("Idle", 1.0f, true);
    root.AddState("Jump", 0.5f);
    root.AddTransition({.from = "Idle", .to = "Jump", .conditions = {{"Jump", Mode::If}}});
    root.AddTransition({.from = "Jump", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f});
    Animator& a = AddAnimator(c);
    Step();  // enters Idle

    struct Frame {
        bool setTrigger;
        const char* state;
        bool triggerAfter;
    };
    const Frame frames[] = {
        {true, "Jump", false},   // consumed at once
        {true, "Jump", true},    // nothing in Jump uses it: it waits
        {false, "Idle", true},   // back by exit time; Idle's transitions wait a frame
        {false, "Jump", false},  // consumed by the second jump
        {false, "Jump", false}, {false, "Idle", false}, {false, "Idle", false},  // no third jump
        {false, "Idle", false},
    };
    int index = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(index++));
        if (f.setTrigger) {
            a.SetTrigger("Jump");
        }
        Step();
        // The state and the trigger are both read after the step, so each row describes the end of
        // its frame.
        EXPECT_EQ(StateName(a, {"Idle", "Jump"}), f.state);
        EXPECT_EQ(a.GetBool("Jump"), f.triggerAfter);
    }
}

// Intro lasts one second, so the frames end at normalised times 0, 0.25, 0.5 and 0.75. Main's exit
// time of 0.75 is met in the fourth frame. With Skip held from the start, the other transition
// still waits for its own exit time of 0.5 and fires in the third.
TEST_F(AnimatorTest, ExitTimeTransitionWaitsForItsNormalisedTime) {
    struct Case {
        const char* name;
        bool skip;
        std::vector<const char*> states;  // after each frame from the first
    };
    const Case cases[] = {
        {"exit time alone", false, {"Intro", "Intro", "Intro", "Main"}},
        {"condition held early", true, {"Intro", "Intro", "Skipped", "Skipped"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AnimatorController& c = NewController();
        c.AddParameter({.name = "Skip", .type = Type::Bool});
        auto& root = c.rootStateMachine();
        root.AddState("Intro", 1.0f);
        root.AddState("Main", 1.0f, true);
        root.AddState("Skipped", 1.0f, true);
        root.AddTransition({.from = "Intro",
                            .to = "Skipped",
                            .conditions = {{"Skip", Mode::If}},
                            .hasExitTime = true,
                            .exitTime = 0.5f});
        root.AddTransition({.from = "Intro", .to = "Main", .hasExitTime = true, .exitTime = 0.75f});
        Animator& a = AddAnimator(c);
        a.SetBool("Skip", k.skip);
        for (const char* expected : k.states) {
            Step();
            EXPECT_EQ(StateName(a, {"Intro", "Main", "Skipped"}), expected);
        }
    }
}

// The picker changes Variant from 1 to 2 as Pick is entered. Transitions are first checked a frame
// later, so they see 2 and lead to V2, although the transition to V1 comes first and matched the
// default value.
TEST_F(AnimatorTest, EnterHookRunsBeforeTransitionsAreChecked) {
    AnimatorController& c = NewController();
    c.AddParameter({.name = "Variant", .type = Type::Int, .defaultInt = 1});
    auto& root = c.rootStateMachine();
    root.AddState("Pick").AddBehaviour<VariantPicker>(2);
    root.AddState("V1");
    root.AddState("V2");
    root.AddTransition({.from = "Pick", .to = "V1", .conditions = {{"Variant", Mode::Equals, 1}}});
    root.AddTransition({.from = "Pick", .to = "V2", .conditions = {{"Variant", Mode::Equals, 2}}});
    Animator& a = AddAnimator(c);

    Step();
    EXPECT_EQ(StateName(a, {"Pick", "V1", "V2"}), "Pick");
    EXPECT_EQ(a.GetInteger("Variant"), 2);
    Step();
    EXPECT_EQ(StateName(a, {"Pick", "V1", "V2"}), "V2");
}

TEST_F(AnimatorTest, SubStateMachineRunsMachineEnterThenEntryPickThenStateEnter) {
    AnimatorController& c = NewController();
    c.AddParameter({.name = "Go", .type = Type::Trigger})
        .AddParameter({.name = "Leave", .type = Type::Trigger})
        .AddParameter({.name = "Pick", .type = Type::Int, .defaultInt = 1});
    auto& root = c.rootStateMachine();
    // The default is named before the state exists, which works because the name is looked up
    // later.
    root.defaultState = "Idle";
    root.AddState("Idle").AddBehaviour<StateTrace>(&trace, "Idle");
    auto& sub = root.AddStateMachine("Sub");
    // This behaviour sits on the machine and picks 2 when the machine is entered. Entry
    // transitions are checked after that hook, so Two is entered although Pick defaults to 1.
    sub.AddBehaviour<MachinePicker>(&trace, 2);
    sub.AddState("One").AddBehaviour<StateTrace>(&trace, "One");
    sub.AddState("Two").AddBehaviour<StateTrace>(&trace, "Two");
    sub.AddTransition(
        {.fromKind = Node::Entry, .to = "One", .conditions = {{"Pick", Mode::Equals, 1}}});
    sub.AddTransition(
        {.fromKind = Node::Entry, .to = "Two", .conditions = {{"Pick", Mode::Equals, 2}}});
    sub.AddTransition({.from = "Two", .toKind = Node::Exit, .conditions = {{"Leave", Mode::If}}});
    root.AddState("After").AddBehaviour<StateTrace>(&trace, "After");
    root.AddTransition({.from = "Idle", .to = "Sub", .conditions = {{"Go", Mode::If}}});
    // A transition from the machine itself is followed once a state inside leads to Exit; here it
    // needs no condition.
    root.AddTransition({.from = "Sub", .to = "After"});
    Animator& a = AddAnimator(c);

    Step();
    EXPECT_EQ(TakeTrace(), (HookTrace{"Idle.OnStateEnter"}));
    a.SetTrigger("Go");
    Step();
    // Everything happens in one update: the old state gets a last update and its exit, then the
    // machine is entered, and only then the chosen state.
    EXPECT_EQ(TakeTrace(), (HookTrace{"Idle.OnStateUpdate", "Idle.OnStateExit",
                                      "Sub.OnStateMachineEnter", "Two.OnStateEnter"}));
    const AnimatorStateInfo inside = a.GetCurrentAnimatorStateInfo();
    // The full path includes the machine, while the short hash covers just the state's own name.
    // IsName accepts the full path as well.
    EXPECT_EQ(inside.fullPathHash, Animator::StringToHash("Base Layer.Sub.Two"));
    EXPECT_EQ(inside.shortNameHash, Animator::StringToHash("Two"));
    EXPECT_TRUE(inside.IsName("Base Layer.Sub.Two"));

    Step();
    EXPECT_EQ(TakeTrace(), (HookTrace{"Two.OnStateUpdate"}));
    a.SetTrigger("Leave");
    Step();
    // Leaving mirrors entering: the inner state exits before its machine does, and After is
    // entered in the same update.
    EXPECT_EQ(TakeTrace(), (HookTrace{"Two.OnStateUpdate", "Two.OnStateExit",
                                      "Sub.OnStateMachineExit", "After.OnStateEnter"}));
    // Of the three states entered in this test, only Two lies inside the machine, so the machine's
    // behaviour counts one.
    EXPECT_EQ(a.GetBehaviour<MachinePicker>()->statesEntered, 1);
}

// Nothing leads on from Sub, so Exit falls back to the root's entry and its default state, Home.
// The second step moves into Inner and the third comes back; Home's own transition is not taken
// again in that same step.
TEST_F(AnimatorTest, ExitWithoutMachineTransitionGoesThroughTheParentsEntry) {
    AnimatorController& c = NewController();
    auto& root = c.rootStateMachine();
    root.AddState("Home").AddBehaviour<StateTrace>(&trace, "Home");
    auto& sub = root.AddStateMachine("Sub");
    sub.AddState("Inner").AddBehaviour<StateTrace>(&trace, "Inner");
    sub.AddTransition({.from = "Inner", .toKind = Node::Exit});
    root.AddTransition({.from = "Home", .to = "Sub"});
    AddAnimator(c);

    Step(3);
    EXPECT_EQ(TakeTrace(), (HookTrace{"Home.OnStateEnter", "Home.OnStateUpdate", "Home.OnStateExit",
                                      "Inner.OnStateEnter", "Inner.OnStateUpdate",
                                      "Inner.OnStateExit", "Home.OnStateEnter"}));
}

// Half a second is two frames beyond the one that starts the blend. Frame 0 enters B while A plays
// on, frame 1 updates both, and frame 2 updates both and then exits A. The instant case does
// update, exit and enter in a single frame.
TEST_F(AnimatorTest, TimedTransitionPlaysBothStatesUntilItsDuration) {
    struct Case {
        const char* name;
        float duration;
        std::vector<HookTrace> frames;  // after the trigger
        std::vector<bool> inTransition;
    };
    const Case cases[] = {
        {"instant",
         0.0f,
         {{"A.OnStateUpdate", "A.OnStateExit", "B.OnStateEnter"}, {"B.OnStateUpdate"}},
         {false, false}},
        {"half a second",
         0.5f,
         {{"A.OnStateUpdate", "B.OnStateEnter"},
          {"A.OnStateUpdate", "B.OnStateUpdate"},
          {"A.OnStateUpdate", "B.OnStateUpdate", "A.OnStateExit"},
          {"B.OnStateUpdate"}},
         {true, true, false, false}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Animator& a = AddAnimator(TwoStates(k.duration));
        Step();
        EXPECT_EQ(TakeTrace(), (HookTrace{"A.OnStateEnter"}));
        a.SetTrigger("Go");
        for (std::size_t i = 0; i < k.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            Step();
            EXPECT_EQ(TakeTrace(), k.frames[i]);
            EXPECT_EQ(a.IsInTransition(), k.inTransition[i]);
            if (a.IsInTransition()) {
                // During a blend the state being left is still the current one, and the target is
                // reported as the next.
                EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("A"));
                EXPECT_TRUE(a.GetNextAnimatorStateInfo().IsName("B"));
            }
        }
        EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("B"));
        // B loops on, so an animator left alive would keep writing to the shared trace and spoil
        // the next case.
        Destroy(&a.gameObject());
    }
}

// The same trigger satisfies both A's transition to B and the one from any state. The latter wins
// although it was added later, and it uses up the trigger, so only one of them fires.
TEST_F(AnimatorTest, AnyStateTransitionsComeBeforeTheStatesOwn) {
    AnimatorController& c = TwoStates();
    auto& root = c.rootStateMachine();
    root.AddState("Hit").AddBehaviour<StateTrace>(&trace, "Hit");
    root.AddTransition({.fromKind = Node::AnyState, .to = "Hit", .conditions = {{"Go", Mode::If}}});
    Animator& a = AddAnimator(c);
    Step();
    a.SetTrigger("Go");
    Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Hit"));
    EXPECT_FALSE(a.GetBool("Go"));
}

// Behaviours are declared on the shared controller, but each animator holds its own instances, and
// so does a cloned object. Their counters must therefore not affect one another.
TEST_F(AnimatorTest, EachAnimatorMakesItsOwnBehaviours) {
    AnimatorController& c = NewController();
    c.rootStateMachine().AddState("A", 1.0f, true).AddBehaviour<EnterCounter>();
    Animator& first = AddAnimator(c, "first");
    Animator& second = AddAnimator(c, "second");
    const Ref<GameObject> copy = Instantiate(first.gameObject());
    Animator* third = copy->GetComponent<Animator>();
    Step();
    // Playing the state that is already current enters it again, which takes the first counter to
    // 2 while the others stay at 1.
    first.Play("A");
    Step();

    ASSERT_NE(first.GetBehaviour<EnterCounter>(), nullptr);
    EXPECT_NE(first.GetBehaviour<EnterCounter>(), second.GetBehaviour<EnterCounter>());
    EXPECT_NE(first.GetBehaviour<EnterCounter>(), third->GetBehaviour<EnterCounter>());
    EXPECT_EQ(first.GetBehaviour<EnterCounter>()->entered, 2);
    EXPECT_EQ(second.GetBehaviour<EnterCounter>()->entered, 1);
    EXPECT_EQ(third->GetBehaviour<EnterCounter>()->entered, 1);
}

// With a one second clip, the six updates end at 0.25, 0.5, 0.75, 1.0, 1.25 and 1.5. In the loop,
// "step" at 0 fires in the first update and again at 1.0, and "mid" at 0.5 and 1.5, whatever order
// the events were listed in. Without looping, "end" fires once at 1.0 and the state merely goes on
// updating.
TEST_F(AnimatorTest, EventsFireAfterTheStateUpdateOncePerLoop) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<AnimatorController::StateEvent> events;
        HookTrace expected;  // six frames after the enter frame
    };
    const Case cases[] = {
        {"looping",
         true,
         {{0.5f, "mid"}, {0.0f, "step"}},
         {"S.OnStateUpdate", "event:step", "S.OnStateUpdate", "event:mid", "S.OnStateUpdate",
          "S.OnStateUpdate", "event:step", "S.OnStateUpdate", "S.OnStateUpdate", "event:mid"}},
        {"once",
         false,
         {{0.5f, "mid"}, {1.0f, "end"}},
         {"S.OnStateUpdate", "S.OnStateUpdate", "event:mid", "S.OnStateUpdate", "S.OnStateUpdate",
          "event:end", "S.OnStateUpdate", "S.OnStateUpdate"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AnimatorController& c = NewController();
        AnimatorController::State& state = c.rootStateMachine().AddState("S", 1.0f, k.loop);
        state.events = k.events;
        state.AddBehaviour<StateTrace>(&trace, "S");
        Animator& a = AddAnimator(c);
        a.gameObject().AddComponent<EventReceiver>(trace);
        Step();
        // Drops the enter hook, since the expected lists begin with the first update.
        TakeTrace();
        Step(6);
        EXPECT_EQ(TakeTrace(), k.expected);
        Destroy(&a.gameObject());
    }
}

TEST_F(AnimatorTest, EventWithoutReceiverWarnsOncePerName) {
    AnimatorController& c = NewController();
    c.rootStateMachine().AddState("S", 0.5f, true).events = {{0.5f, "ping"}, {1.0f, "pong"}};
    AddAnimator(c);
    AddAnimator(c, "other");
    LogCapture log;
    // The clip lasts two frames, so seven updates pass the "ping" point four times in each of the
    // two animators. One warning per name must cover both animators and all loops.
    Step(8);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "'ping' has no receiver"), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "'pong' has no receiver"), 1u);
}

TEST_F(AnimatorTest, AnimatorDeltaFollowsUpdateModeAndSpeed) {
    struct Case {
        const char* name;
        AnimatorUpdateMode mode;
        float timeScale;
        float speed;
        float expected;  // normalised time four frames after entering
    };
    const Case cases[] = {
        {"normal", AnimatorUpdateMode::Normal, 1.0f, 1.0f, 1.0f},
        {"slow motion", AnimatorUpdateMode::Normal, 0.5f, 1.0f, 0.5f},
        {"unscaled in slow motion", AnimatorUpdateMode::UnscaledTime, 0.5f, 1.0f, 1.0f},
        {"paused game, unscaled", AnimatorUpdateMode::UnscaledTime, 0.0f, 1.0f, 1.0f},
        {"double speed", AnimatorUpdateMode::Normal, 1.0f, 2.0f, 2.0f},
        {"speed 0", AnimatorUpdateMode::Normal, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Time::SetTimeScale(k.timeScale);
        AnimatorController& c = NewController();
        c.rootStateMachine().AddState("S", 1.0f, true);
        Animator& a = AddAnimator(c);
        a.SetUpdateMode(k.mode);
        a.SetSpeed(k.speed);
        Step(5);
        EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, k.expected);
    }
}

// The exit time of 0.5 is out of reach while time stands at 0, so six frames leave the animator in
// A. A transition that waits only for a condition can still fire, and its zero duration lets B
// become current in that same step.
TEST_F(AnimatorTest, SpeedZeroFreezesTimeButStillEvaluatesConditions) {
    AnimatorController& c = TwoStates();
    auto& root = c.rootStateMachine();
    root.AddState("Later");
    root.AddTransition({.from = "A", .to = "Later", .hasExitTime = true, .exitTime = 0.5f});
    Animator& a = AddAnimator(c);
    a.SetSpeed(0.0f);
    Step(6);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("A"));
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    a.SetTrigger("Go");
    Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("B"));
}

// The value is rejected rather than clamped: the earlier 1.5 stays in force and one error is
// logged.
TEST_F(AnimatorTest, NegativeSpeedIsRefused) {
    Animator& a = AddAnimator(TwoStates());
    a.SetSpeed(1.5f);
    LogCapture log;
    a.SetSpeed(-1.0f);
    EXPECT_EQ(a.speed(), 1.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// Length is the clip divided by the size of the speed, so a 2 second clip at -0.5 lasts 4 seconds,
// and half a second of play gives 0.5 / 4 = 0.125, counted forwards. Speed 0 makes the length
// infinite and keeps normalised time at 0. The reported speed keeps its sign.
TEST_F(AnimatorTest, LengthIsClipOverStateSpeedAndNormalisedTimeIsTimeOverLength) {
    struct Case {
        const char* name;
        float clip;
        float speed;
        float length;
        float normalized;  // after half a second in the state
    };
    const Case cases[] = {
        {"plain", 2.0f, 1.0f, 2.0f, 0.25f},
        {"fast", 2.0f, 2.0f, 1.0f, 0.5f},
        {"reversed slow", 2.0f, -0.5f, 4.0f, 0.125f},
        {"still", 1.0f, 0.0f, std::numeric_limits<float>::infinity(), 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AnimatorController& c = NewController();
        c.rootStateMachine().AddState("S", k.clip, true).speed = k.speed;
        Animator& a = AddAnimator(c);
        // One step to enter and two of a quarter second to play make the half second the table
        // assumes.
        Step(3);
        const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo();
        EXPECT_EQ(info.length, k.length);
        EXPECT_FLOAT_EQ(info.normalizedTime, k.normalized);
        EXPECT_EQ(info.speed, k.speed);
        EXPECT_TRUE(info.loop);
    }
}

// Switching the object off and on resets parameters and the current state to their defaults, but
// the behaviour instances survive with their fields.
TEST_F(AnimatorTest, ReactivationRestartsAtDefaultsAndKeepsBehaviourFields) {
    AnimatorController& c = NewController();
    c.AddParameter({.name = "Run", .type = Type::Bool})
        .AddParameter({.name = "Laps", .type = Type::Int, .defaultInt = 4});
    auto& root = c.rootStateMachine();
    root.AddState("Idle", 1.0f, true).AddBehaviour<EnterCounter>();
    root.AddState("Run", 1.0f, true);
    root.AddTransition({.from = "Idle", .to = "Run", .conditions = {{"Run", Mode::If}}});
    Animator& a = AddAnimator(c);
    // The behaviour already exists before the first step, so this pointer can be compared after
    // reactivation to show that it was not made anew.
    EnterCounter* counter = a.GetBehaviour<EnterCounter>();
    Step();
    a.SetBool("Run", true);
    a.SetInteger("Laps", 9);
    Step(2);
    ASSERT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Run"));

    a.gameObject().SetActive(false);
    Step();
    a.gameObject().SetActive(true);
    // These reads come before any further step, so the reset must be complete as soon as the
    // object is active again. Idle is then already reported as current, though its enter hook has
    // yet to run.
    EXPECT_FALSE(a.GetBool("Run"));
    EXPECT_EQ(a.GetInteger("Laps"), 4);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
    Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_EQ(a.GetBehaviour<EnterCounter>(), counter);
    // One entry came from the first step and one from the step after reactivation; a fresh
    // instance would show 1.
    EXPECT_EQ(counter->entered, 2);
}

// Play only records a request: the current state is unchanged until the next step.
TEST_F(AnimatorTest, PlayEntersTheStateAtTheNextUpdate) {
    Animator& a = AddAnimator(TwoStates());
    Step(2);
    TakeTrace();
    a.Play("B", 0.5f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("A"));
    Step();
    // A gets no update in this step, unlike on a normal transition; it exits directly and B is
    // entered.
    EXPECT_EQ(TakeTrace(), (HookTrace{"A.OnStateExit", "B.OnStateEnter"}));
    // The entering frame adds no time, so the requested start of 0.5 is read back exactly.
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);

    // States can also be requested by the hash of their full path.
    a.Play(Animator::StringToHash("Base Layer.A"));
    Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("A"));

    LogCapture log;
    // An unknown name leaves the current state playing and logs a warning.
    a.Play("Nowhere");
    Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("A"));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "unknown state"), 1u);
}

// The throwing behaviour is added first on purpose, so the trace line from the second proves that
// one exception does not stop the hooks after it.
TEST_F(AnimatorTest, ThrowingStateBehaviourIsLoggedAndTheNextStillRuns) {
    AnimatorController& c = NewController();
    c.rootStateMachine().AddState("S").AddBehaviour<Thrower>().AddBehaviour<StateTrace>(&trace,
                                                                                        "S");
    AddAnimator(c);
    LogCapture log;
    Step();
    EXPECT_EQ(log.CountContaining(LogLevel::Exception, "broken behaviour"), 1u);
    EXPECT_EQ(TakeTrace(), (HookTrace{"S.OnStateEnter"}));
}

// The trigger is set, so the second step would normally go from A to B. The object is switched off
// during A's update instead, and the trace ends there: no exit for A and no enter for B. Code that
// runs hooks has to check for this before carrying on.
TEST_F(AnimatorTest, DeactivationInsideAHookEndsThatUpdate) {
    AnimatorController& c = TwoStates();
    c.rootStateMachine().states.front().AddBehaviour<Deactivator>();
    Animator& a = AddAnimator(c);
    a.SetTrigger("Go");
    Step(2);
    EXPECT_EQ(TakeTrace(), (HookTrace{"A.OnStateEnter", "A.OnStateUpdate"}));
    EXPECT_FALSE(a.gameObject().activeSelf());
}

TEST_F(AnimatorTest, DestroyedAnimatorReadsNullAndRunsNoMoreHooks) {
    Animator& a = AddAnimator(TwoStates());
    const Ref<Animator> ref(a);
    Step();
    TakeTrace();
    Destroy(ref);
    // The handle reads null right after the call, without waiting for a step, and no exit hook is
    // traced for the state that was playing.
    EXPECT_EQ(ref.get(), nullptr);
    Step(2);
    EXPECT_TRUE(TakeTrace().empty());
}

}  // namespace
}  // namespace engine
