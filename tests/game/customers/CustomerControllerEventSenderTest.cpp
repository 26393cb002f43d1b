/*
 * Checks when animation state behaviours send their event and how they reach the customer. A
 * counting sender is hung on small state machines built in each test, the engine is stepped in
 * fixed ticks, and the count is compared just before and just after the expected moment. Entering,
 * a delay, a delay counted back from the end, leaving a state and leaving a whole sub-machine are
 * covered. The last test uses the real customer rig to show that a sender looks its controller up
 * late, on entering its state.
 */
#include "game/customers/CustomerControllerEventSender.h"

#include "tests/game/customers/CustomerTestKit.h"

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

using customer_test::Mode;
using customer_test::Node;
using customer_test::SenderMode;
using customer_test::Type;

// A sixteenth of a second: every countdown step is exact.
constexpr double Tick = 0.0625;

/// Counts its sends.
class CountingSender : public AnimationStateEventSender {
public:
    // The counter belongs to the caller and must outlive the sender, because the animator may
    // still send while frames run.
    CountingSender(SenderMode mode, float delay, int* sends)
        : AnimationStateEventSender(mode, delay), sends_(sends) {}

protected:
    void Send() override { ++*sends_; }

private:
    int* sends_;
};

// Holds the counter outside the animator, so a test can read it whatever becomes of the behaviour.
class AnimationStateEventSenderTest : public engine::test::EngineFixture {
protected:
    engine::Animator& Play(engine::AnimatorController& controller) {
        return engine::GameObject::Create("Actor")->AddComponent<engine::Animator>(&controller);
    }

    int sends_ = 0;
};

// Runs each case up to the last silent tick, checks that nothing was sent, then steps over the
// moment and expects a single send.
TEST_F(AnimationStateEventSenderTest, SendsOnEnterAfterItsDelayOrOnExit) {
    struct Case {
        const char* name;
        SenderMode mode;
        float delay;
        float timeScale;
        int silentTicks;  // ticks after which nothing was sent yet (0: sent on entering)
    };
    // The state is entered in the first tick and counts down from the next one.
    const Case cases[] = {
        {"on enter", SenderMode::OnEnter, 0.0f, 1.0f, 0},
        {"after no delay", SenderMode::AfterDelay, 0.0f, 1.0f, 0},
        {"0.5 s in", SenderMode::AfterDelay, 0.5f, 1.0f, 8},
        {"0.2 s before the end of 1 s", SenderMode::AfterDelay, -0.2f, 1.0f, 13},
        {"a delay past the end waits for the end", SenderMode::AfterDelay, 5.0f, 1.0f, 16},
        {"real time ignores the time scale", SenderMode::AfterDelay, 0.5f, 0.25f, 8},
        {"on exit, at the end of the state", SenderMode::OnExit, 0.0f, 1.0f, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh engine. Tearing down first keeps the calls paired with the
        // framework's own SetUp before the test and TearDown after it. The counter is a fixture
        // member, so it has to be cleared by hand.
        TearDown();
        SetUp();
        sends_ = 0;
        engine::Time::SetTimeScale(c.timeScale);
        engine::AnimatorController& controller =
            engine::Assets::Create<engine::AnimatorController>("Senders");
        auto& root = controller.rootStateMachine();
        root.AddState("Timed", 1.0f).AddBehaviour<CountingSender>(c.mode, c.delay, &sends_);
        root.AddState("After", 1.0f, true);
        // Only this mode needs a way out of the state; in the others "Timed" simply stays current
        // past its end.
        if (c.mode == SenderMode::OnExit) {
            root.AddTransition(
                {.from = "Timed", .to = "After", .hasExitTime = true, .exitTime = 1.0f});
        }
        Play(controller);
        // With a 0.5 s delay, tick 1 enters the state and ticks 2 to 8 count 7 * 0.0625 = 0.4375
        // s, so nothing is sent; tick 9 reaches 0.5 s. For -0.2 s the moment is 0.8 s: 13 ticks
        // count 0.75 s and the 14th gives 0.8125 s.
        engine::Engine::RunFrames(c.silentTicks == 0 ? 1 : c.silentTicks, Tick);
        if (c.silentTicks > 0) {
            EXPECT_EQ(sends_, 0);
            // Leaving gets one tick more, to allow for the transition after the exit time is
            // reached.
            engine::Engine::RunFrames(c.mode == SenderMode::OnExit ? 2 : 1, Tick);
        }
        EXPECT_EQ(sends_, 1);
        // 40 ticks are 2.5 s, well past the state's one second, so a sender that fired again would
        // be caught.
        engine::Engine::RunFrames(40, Tick);
        EXPECT_EQ(sends_, 1) << "once per visit";
    }
}

TEST_F(AnimationStateEventSenderTest, OnExitInsideASubMachineWaitsForTheMachineToBeLeft) {
    engine::AnimatorController& controller =
        engine::Assets::Create<engine::AnimatorController>("Machine");
    controller.AddParameter({.name = "Next", .type = Type::Trigger});
    controller.AddParameter({.name = "Leave", .type = Type::Trigger});
    auto& root = controller.rootStateMachine();
    root.AddState("Before", 1.0f, true);
    auto& sub = root.AddStateMachine("Sub");
    sub.AddState("One", 1.0f, true);
    sub.AddState("Two", 1.0f, true);
    sub.AddTransition({.from = "One", .to = "Two", .conditions = {{"Next", Mode::If}}});
    sub.AddTransition({.from = "Two", .toKind = Node::Exit, .conditions = {{"Leave", Mode::If}}});
    // The sender sits on the machine and not on a state, so moving from One to Two must not count
    // as an exit.
    sub.AddBehaviour<CountingSender>(SenderMode::OnExit, 0.0f, &sends_);
    root.AddState("After", 1.0f, true);
    root.AddTransition({.from = "Before", .to = "Sub", .conditions = {{"Next", Mode::If}}});
    root.AddTransition({.from = "Sub", .to = "After"});
    root.defaultState = "Before";
    engine::Animator& animator = Play(controller);
    engine::Engine::Step(Tick);

    animator.SetTrigger("Next");
    engine::Engine::Step(Tick);  // into Sub.One
    // The first "Next" was used up on the way into Sub, so the inner transition needs the trigger
    // set again.
    animator.SetTrigger("Next");
    engine::Engine::Step(Tick);  // One to Two: an inner exit
    EXPECT_EQ(sends_, 0);
    animator.SetTrigger("Leave");
    // Two leads to the machine's exit node, and the unconditional transition from Sub then leads
    // on to After.
    engine::Engine::RunFrames(2, Tick);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("After"));
    EXPECT_EQ(sends_, 1);
}

TEST_F(AnimationStateEventSenderTest, ForceSendSendsWhateverTheState) {
    // No animator owns this sender and no state was entered, so the sends come from ForceSend
    // alone. It also has no once-per-visit limit.
    CountingSender sender(SenderMode::OnExit, 0.0f, &sends_);
    sender.ForceSend();
    sender.ForceSend();
    EXPECT_EQ(sends_, 2);
}

TEST_F(AnimationStateEventSenderTest, CustomerSendersFindTheControllerAboveTheModel) {
    engine::AnimatorController& controller = customer_test::CustomerAnimator();
    customer_test::CustomerRig rig = customer_test::MakeCustomer(controller);
    customer_test::Step();
    auto* sender = rig.animator->GetBehaviour<ReactionCallbackEventSender>();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->Controller(), nullptr) << "looked up when its state is first entered";
    // Entering the reaction state triggers the lookup. The animator sits on the "Model" child and
    // the controller on the root, so the search has to go up the hierarchy.
    rig.customer->HappyReaction(nullptr);
    customer_test::Step();
    EXPECT_EQ(sender->Controller(), rig.customer);
}

}  // namespace
