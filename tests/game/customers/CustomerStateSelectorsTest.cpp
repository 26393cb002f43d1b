/*
 * Checks the state behaviours that write animator parameters when a state is entered or left. Each
 * test hangs one of them on a looping state, sets the parameters it reads, re-enters the state
 * through a trigger and looks at the value written. Plain variants are drawn at random, so tests
 * either allow a single variant or script the draws; the weak pose and the reaction types give
 * fixed values instead.
 */
#include "game/customers/CustomerStateSelectors.h"

#include "tests/game/customers/CustomerTestKit.h"
#include "tests/libs/RandomScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using customer_test::Mode;
using customer_test::Node;
using customer_test::Type;

/// One looping state carrying the selector, entered again on every "Again".
class CustomerStateSelectorsTest : public engine::test::EngineFixture {
public:
    // Builds the controller with every parameter the selectors may read or write, then runs one
    // frame so that Rest becomes current. The selector has not acted yet, which lets a test set
    // its inputs before the first Enter(). It is public because the case lambdas call it through a
    // reference to this class, which protected access would not allow from a derived test.
    template <class Selector, class... Args>
    engine::Animator& Animate(Args... args) {
        engine::AnimatorController& c = engine::Assets::Create<engine::AnimatorController>("Sel");
        for (const char* name : {"Idle", "IdleVariations", "Order", "OrderVariations", "Reaction",
                                 "ReactionVariations", "NegativeReaction",
                                 "NegativeReactionVariations", "ReactionType", "Value", "Max"}) {
            c.AddParameter({.name = name, .type = Type::Int});
        }
        c.AddParameter({.name = "Weak", .type = Type::Bool});
        c.AddParameter({.name = "Again", .type = Type::Trigger});
        auto& root = c.rootStateMachine();
        root.AddState("Rest", 1.0f, true);
        root.AddState("Pick", 1.0f, true).AddBehaviour<Selector>(args...);
        root.AddTransition(
            {.fromKind = Node::AnyState, .to = "Pick", .conditions = {{"Again", Mode::If}}});
        animator_ = &engine::GameObject::Create("Actor")->AddComponent<engine::Animator>(&c);
        engine::Engine::Step(0.25);
        return *animator_;
    }

protected:
    // Needs Animate() first, as animator_ is null until then. The trigger is used up by the
    // transition, so each call makes exactly one new entry.
    void Enter() {
        animator_->SetTrigger("Again");
        engine::Engine::Step(0.25);
    }

    engine::Animator* animator_ = nullptr;
};

TEST_F(CustomerStateSelectorsTest, IdleAndOrderSelectorsPickAVariantOrTheWeakPose) {
    struct Case {
        const char* name;
        std::function<engine::Animator&(CustomerStateSelectorsTest&)> make;
        const char* variations;
        const char* value;
    };
    const Case cases[] = {
        {"idle",
         [](CustomerStateSelectorsTest& t) -> engine::Animator& {
             return t.Animate<CustomerIdleStateSelector>(9);
         },
         "IdleVariations", "Idle"},
        {"order",
         [](CustomerStateSelectorsTest& t) -> engine::Animator& {
             return t.Animate<CustomerOrderStateSelector>(9);
         },
         "OrderVariations", "Order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own animator, so the engine is started afresh and the old pointer
        // is replaced by make.
        TearDown();
        SetUp();
        engine::Animator& animator = c.make(*this);
        animator.SetInteger(c.variations, 1);
        for (int i = 0; i < 4; ++i) {
            Enter();
            EXPECT_EQ(animator.GetInteger(c.value), 1) << "one variant always gives 1";
        }
        // Being weak overrides the draw: the value becomes the 9 passed to the selector although
        // one variant is still allowed.
        animator.SetBool("Weak", true);
        Enter();
        EXPECT_EQ(animator.GetInteger(c.value), 9);
    }
}

TEST_F(CustomerStateSelectorsTest, VariantDrawsAvoidTheLastUpToThreeRedraws) {
    engine::Animator& animator = Animate<RandomAnimationStateSelector>("Value", "Max", 1);
    animator.SetInteger("Max", 2);
    Tovik::test::RandomScript script;
    // A drawn index counts from 0 and the written value from 1, so index 1 of 2 gives 2. No
    // earlier pick equals it, so one draw is enough.
    script.Index(1, 2);
    Enter();
    EXPECT_EQ(animator.GetInteger("Value"), 2);
    // The first two draws repeat the last value, 2, and are thrown away; index 0 then gives 1.
    // That makes three draws, four in total.
    script.Index(1, 2).Index(1, 2).Index(0, 2);
    Enter();
    EXPECT_EQ(animator.GetInteger("Value"), 1);
    EXPECT_EQ(script.drawsTaken(), 4u);
    // One draw and three redraws all give 1 again, so the repeat is accepted. Without this limit a
    // single variant would loop forever.
    script.Index(0, 2).Index(0, 2).Index(0, 2).Index(0, 2);
    Enter();
    EXPECT_EQ(animator.GetInteger("Value"), 1) << "it gives up after three redraws";
    EXPECT_EQ(script.drawsTaken(), 8u);
}

TEST_F(CustomerStateSelectorsTest, ReactionSelectorsFollowTheReactionType) {
    engine::Animator& animator = Animate<CustomerReactionStateSelector>(11, 12, 13);
    // With one variant, type 0 must give 1, which can't be mistaken for the fixed values 11 to 13.
    animator.SetInteger("ReactionVariations", 1);
    struct Case {
        int reactionType;
        int expected;
    };
    const Case cases[] = {{0, 1}, {1, 11}, {2, 12}, {3, 13}, {42, 13}};  // unknown: the last again
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reactionType);
        animator.SetInteger("ReactionType", c.reactionType);
        Enter();
        EXPECT_EQ(animator.GetInteger("Reaction"), c.expected);
    }
    // The ordinary selector must leave the negative parameter at its default.
    EXPECT_EQ(animator.GetInteger("NegativeReaction"), 0);
}

TEST_F(CustomerStateSelectorsTest, TheNegativeSelectorWritesItsOwnParameters) {
    engine::Animator& animator = Animate<CustomerNegativeReactionStateSelector>(0, 0, 0);
    animator.SetInteger("NegativeReactionVariations", 1);
    // A different count for ordinary reactions shows which one is read: drawing from 5 could give
    // a value other than 1.
    animator.SetInteger("ReactionVariations", 5);
    Enter();
    EXPECT_EQ(animator.GetInteger("NegativeReaction"), 1);
    EXPECT_EQ(animator.GetInteger("Reaction"), 0);
}

TEST_F(CustomerStateSelectorsTest, ParameterWritersActOnTheChosenEdges) {
    // The flags after the value choose the edges: here entering is off and leaving is on.
    engine::Animator& animator = Animate<SetAnimationBooleanParameter>("Weak", true, false, true);
    Enter();
    EXPECT_FALSE(animator.GetBool("Weak")) << "not on enter";
    // No transition leads from Pick to Rest, so the state is changed directly to make the exit
    // happen.
    animator.Play("Rest");
    engine::Engine::Step(0.25);
    EXPECT_TRUE(animator.GetBool("Weak")) << "on exit";
}

}  // namespace
