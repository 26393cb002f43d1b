#include "tests/game/ui/controller/ControllerTestKit.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace controller_test {
namespace {

// The customers' parameters over three states: Idle until a reaction, then the reaction's
// state until the next one, so the state tells which reaction ran last.
engine::AnimatorController& ReactionsAnimator() {
    using customer_test::Mode;
    using customer_test::Node;
    auto& c = engine::Assets::Create<engine::AnimatorController>("Reactions");
    customer_test::AddCustomerParameters(c);
    auto& root = c.rootStateMachine();
    for (const char* state : {"Idle", "Reaction", "Negative"}) {
        root.AddState(state, 1.0f, true);
    }
    for (const auto& [trigger, state] : {std::pair{"ReactionTrigger", "Reaction"},
                                         std::pair{"NegativeReactionTrigger", "Negative"}}) {
        root.AddTransition({.fromKind = Node::AnyState,
                            .to = state,
                            .conditions = {{trigger, Mode::If}},
                            .canTransitionToSelf = false});
    }
    return c;
}

class GameManagerGameplayTest : public ControllerFixture {
protected:
    // The current customer plays the reactions animator from now on.
    engine::Animator& AnimateCustomer() {
        CustomerController& customer = Customer();
        engine::Transform& model = customer_test::Child(customer.transform(), "Model", {});
        auto& animator = model.gameObject().AddComponent<engine::Animator>(&ReactionsAnimator());
        customer.SetAnimator(&animator);
        return animator;
    }

    CountersContainerBase* Counters() const {
        return hud_->ContainersCountersManager()->ActiveCountersContainer();
    }
};

TEST_F(GameManagerGameplayTest, RightPartGetsTheHappyReactionAndAWrongPartTheNegativeOne) {
    // The first part picked right; the second part's B answered with C, which marks it wrong.
    makeOrder_ = [this] { return OrderOf({{a_}, {b_, a_}}); };
    Boot();
    const engine::Animator& animator = AnimateCustomer();
    screens_->ClickStart();
    Steps(1);
    Pick();
    Pick(c_);
    Pick();
    ASSERT_FALSE(manager_->IsMenuBoardOpened());
    ASSERT_FALSE(Order().Orders()[0].IsWrong());
    ASSERT_TRUE(Order().Orders()[1].IsWrong());
    StepFor(0.6);

    struct Case {
        const char* name;
        const char* before;
        const char* reaction;
    };
    const Case cases[] = {{"right part", "Idle", "Reaction"},
                          {"wrong part", "Reaction", "Negative"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(manager_->IsLevelInProgress());
        CompleteAllBoxes();
        // The turn starts 1 s after the completion and the customer reacts 0.275 s into it.
        StepFor(1.26);
        EXPECT_EQ(customer_test::StateOf(animator), c.before);
        StepFor(0.02);
        EXPECT_EQ(customer_test::StateOf(animator), c.reaction);
        // The reaction's end opens the part's well-done screen.
        Customer().OnReactionCallback();
        StepFor(0.1);
        ASSERT_TRUE(screens_->wellDoneClosed);
        RecordingScreens::Run(screens_->wellDoneClosed);
        StepFor(0.6);
    }
}

TEST_F(GameManagerGameplayTest, AnotherStageKeepsThePartGoingAndRebuildsTheCountersWhenAsked) {
    AddCountersHost();
    Boot();
    struct Case {
        const char* name;
        bool rebuild;
    };
    const Case cases[] = {{"next stage as it is", false}, {"next stage with a rebuild", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levelScript_ = {};
        levelScript_.stages = {{true, c.rebuild}};
        StartAndPickAll();
        StepFor(0.4);
        ASSERT_TRUE(manager_->IsLevelInProgress());
        const engine::Ref<CountersContainerBase> counters(Counters());
        ASSERT_TRUE(counters);
        CompleteAllBoxes();
        // The hide starts 0.5 s on; the empty container is gone 0.4 s later and rebuilt at once.
        StepFor(0.88);
        EXPECT_EQ(Counters(), counters.get());
        StepFor(0.02);
        if (c.rebuild) {
            EXPECT_FALSE(counters);
            EXPECT_NE(Counters(), nullptr);
        } else {
            EXPECT_EQ(Counters(), counters.get());
        }
        // The part goes on: nothing of its end has run.
        StepFor(2.0);
        EXPECT_TRUE(manager_->IsLevelInProgress());
        EXPECT_EQ(levelScript_.prepareLevelToEnd, 0);
        EXPECT_EQ(manager_->CurrentOrderIndex(), 0);
        EXPECT_EQ(manager_->BoxForCustomer(), nullptr);
        EXPECT_EQ(camera_->LastBindCamera(), tables_->Table()->GameplayCamera());

        // The boxes' count is spent: one more completion ends the last stage and the part, and
        // the order then runs to its next start screen.
        boxes_->Boxes().front()->TargetCompleted.Raise();
        EXPECT_EQ(levelScript_.prepareLevelToEnd, 1);
        ReactToPart();
        HandOverAndShowResult();
        RecordingScreens::Run(screens_->unlockClosing);
        RecordingScreens::Run(screens_->unlockClosed);
        // The camera goes back to the customer 0.6 s after the result.
        StepFor(0.7);
    }
}

}  // namespace
}  // namespace controller_test
