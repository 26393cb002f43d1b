/*
 * Checks how animator controllers are built, loaded, destroyed and validated. A controller is
 * authored in code as parameters, states and transitions, either directly or by a builder function
 * registered under a resource path. Animators are then added to it and stepped, because faults are
 * reported and targets resolved when an animator uses the controller, not when it is authored. In
 * these tests the first step enters the default state and a later one takes the transition.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "tests/engine/anim/AnimatorTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

using test::AnimatorFixture;
using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;
using Node = AnimatorController::NodeKind;

// Serves both as a registered builder and as a direct call on a fresh controller. No default state
// is named, so the first one added, Closed, is where an animator starts.
void BuildDoor(AnimatorController& controller) {
    controller.AddParameter({.name = "Open", .type = Type::Bool});
    auto& root = controller.rootStateMachine();
    root.AddState("Closed");
    root.AddState("Opened");
    root.AddTransition({.from = "Closed", .to = "Opened", .conditions = {{"Open", Mode::If}}});
}

// Registrations are held statically, outside the fixture, so they are cleared here before the base
// teardown; otherwise a builder could carry over into the next test.
class AnimatorControllerTest : public AnimatorFixture {
protected:
    void TearDown() override {
        AnimatorControllerRegistry::Clear();
        AnimatorFixture::TearDown();
    }
};

TEST_F(AnimatorControllerTest, LoadsFromTheRegistryOnceAndCachesIt) {
    AnimatorControllerRegistry::Register("anim/Door", &BuildDoor);
    LogCapture log;

    AnimatorController* door = Resources::Load<AnimatorController>("anim/Door");
    ASSERT_NE(door, nullptr);
    // The name is the last part of the resource path, so "anim/Door" gives "Door".
    EXPECT_EQ(door->name(), "Door");
    // The same pointer comes back, so the builder's result is shared by later loads. An
    // unregistered path gives null without logging anything.
    EXPECT_EQ(Resources::Load<AnimatorController>("anim/Door"), door);
    EXPECT_EQ(Resources::Load<AnimatorController>("anim/Window"), nullptr);
    EXPECT_TRUE(log.lines().empty());

    Animator& a = GameObject::Create("door")->AddComponent<Animator>(door);
    a.SetBool("Open", true);
    // One step enters Closed, the next sees Open set and moves to Opened.
    Step(2);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Opened"));
}

// The handle and the animator's controller pointer both read null after the destroy, yet the
// animator still accepts parameters and follows its transition, so playing must not depend on the
// controller object being alive.
TEST_F(AnimatorControllerTest, DestroyedControllerReadsNullWhileItsAnimatorsPlayOn) {
    AnimatorController& c = NewController();
    BuildDoor(c);
    Animator& a = AddAnimator(c);
    const Ref<AnimatorController> ref(c);
    DestroyImmediate(&c);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(a.controller(), nullptr);
    a.SetBool("Open", true);
    Step(2);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Opened"));
}

TEST_F(AnimatorControllerTest, FullPathTargetsReachIntoOtherMachines) {
    AnimatorController& c = NewController();
    auto& root = c.rootStateMachine();
    root.AddState("Start");
    root.AddStateMachine("Sub").AddState("Shallow");
    // AddState returns the state rather than its machine, so Sub is reached again through the
    // root's list before Deeper is nested inside it.
    root.stateMachines.front().AddStateMachine("Deeper").AddState("Deep");
    // The path starts with "Base Layer", the root's name in full paths, and leads straight to a
    // state two machines down. With no condition or exit time, the transition fires on the step
    // after Start is entered.
    root.AddTransition({.from = "Start", .to = "Base Layer.Sub.Deeper.Deep"});
    Animator& a = AddAnimator(c);
    Step(2);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo().fullPathHash,
              Animator::StringToHash("Base Layer.Sub.Deeper.Deep"));
}

// Each case puts one fault into a controller that otherwise works. The fault must be logged once,
// and the valid part must still play.
TEST_F(AnimatorControllerTest, AuthoringFaultsLogOnceAndAreLeftOut) {
    using Author = std::function<void(AnimatorController&)>;
    struct Case {
        const char* name;
        Author author;
        const char* logged;
    };
    const Case cases[] = {
        {"unknown target",
         [](AnimatorController& c) {
             c.rootStateMachine().AddTransition({.from = "A", .to = "Nowhere"});
         },
         "leads nowhere known"},
        {"unknown parameter",
         [](AnimatorController& c) {
             c.rootStateMachine().AddTransition(
                 {.from = "A", .to = "B", .conditions = {{"Missing", Mode::If}}});
         },
         "unknown parameter 'Missing'"},
        {"entry to exit",
         [](AnimatorController& c) {
             c.rootStateMachine().AddTransition({.fromKind = Node::Entry, .toKind = Node::Exit});
         },
         "only states and machines lead to Exit"},
        {"unknown source",
         [](AnimatorController& c) {
             c.rootStateMachine().AddTransition({.from = "Ghost", .to = "B"});
         },
         "starts at no state"},
        {"state named twice", [](AnimatorController& c) { c.rootStateMachine().AddState("B"); },
         "named twice"},
        {"default not in machine",
         [](AnimatorController& c) { c.rootStateMachine().defaultState = "Ghost"; },
         "default state 'Ghost'"},
        {"bad clip length",
         [](AnimatorController& c) { c.rootStateMachine().AddState("Empty", 0.0f); },
         "clip length"},
        {"event outside the clip",
         [](AnimatorController& c) {
             // Event times are normalised to the clip, so 1.5 lies past its end; 1.0 is still
             // accepted elsewhere in the tests.
             c.rootStateMachine().states.front().events.push_back({1.5f, "late"});
         },
         "event 'late'"},
        {"parameter declared twice",
         [](AnimatorController& c) { c.AddParameter({.name = "Go", .type = Type::Bool}); },
         "declared twice"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AnimatorController& c = NewController(k.name);
        c.AddParameter({.name = "Go", .type = Type::Trigger});
        c.rootStateMachine().AddState("A", 1.0f, true);
        c.rootStateMachine().AddState("B", 1.0f, true);
        c.rootStateMachine().AddTransition(
            {.from = "A", .to = "B", .conditions = {{"Go", Mode::If}}});
        k.author(c);
        // Capturing starts after authoring, so the one error counted below comes from adding the
        // animators.
        LogCapture log;
        Animator& first = AddAnimator(c);
        // A second animator on the same controller must not repeat the error.
        AddAnimator(c);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(log.CountContaining(LogLevel::Error, k.logged), 1u);
        // The rest still plays.
        Step();
        // The first step entered A, even in the case whose default state is unknown. Go must still
        // work as a trigger in the case that declares it again as a bool, so the first declaration
        // stands.
        first.SetTrigger("Go");
        Step();
        EXPECT_TRUE(first.GetCurrentAnimatorStateInfo().IsName("B"));
    }
}

}  // namespace
}  // namespace engine
