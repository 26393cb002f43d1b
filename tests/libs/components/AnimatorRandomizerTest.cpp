/*
 * Checks the state behaviour that picks a random variant when its state is entered. Its conditions
 * are tried in order; the first that applies draws an index below its variant count and writes it
 * to its own integer parameter. The fixture builds a controller with that behaviour on "Pick", and
 * RandomScript replaces the engine's random source, so each test knows which index comes out and
 * how many draws were spent.
 */
#include "libs/components/AnimatorRandomizer.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/engine/EngineFixture.h"
#include "tests/libs/RandomScript.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace Tovik::StateMachine {
namespace {

using engine::Animator;
using engine::AnimatorController;
using Condition = AnimatorRandomizer::SwitchCondition;
using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;

class AnimatorRandomizerTest : public engine::test::EngineFixture {
protected:
    // "Idle" goes to "Pick", which carries the randomizer, on "Go". Selectors start at -1 so that
    // an untouched one shows.
    Animator& Build(std::vector<Condition> conditions) {
        AnimatorController& controller = engine::Assets::Create<AnimatorController>("Picks");
        controller.AddParameter({.name = "Go", .type = Type::Trigger});
        controller.AddParameter({.name = "Angry", .type = Type::Bool});
        controller.AddParameter({.name = "AngryVariant", .type = Type::Int, .defaultInt = -1});
        controller.AddParameter({.name = "Variant", .type = Type::Int, .defaultInt = -1});
        auto& root = controller.rootStateMachine();
        root.AddState("Idle", 1.0f, true);
        root.AddState("Pick", 1.0f, true).AddBehaviour<AnimatorRandomizer>(conditions);
        root.AddTransition({.from = "Idle", .to = "Pick", .conditions = {{"Go", Mode::If}}});
        Animator& animator =
            engine::GameObject::Create("actor")->AddComponent<Animator>(&controller);
        // Updates once in "Idle" before a test sets flags or installs a script, so nothing from
        // this frame counts towards the scripted draws.
        engine::Engine::Step(0.25);
        return animator;
    }

    // The pick happens inside this step, so the flag must be set and the script alive before the
    // call.
    static void EnterPick(Animator& animator) {
        animator.SetTrigger("Go");
        engine::Engine::Step(0.25);
        ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Pick"));
    }
};

TEST_F(AnimatorRandomizerTest, FirstApplyingConditionSetsItsSelector) {
    struct Case {
        const char* name;
        std::vector<Condition> conditions;
        bool angry;
        int draw;       // the index the scripted draw lands on
        int drawCount;  // the range it is scripted for
        int angryVariant;
        int variant;
        std::size_t draws;
    };
    // In the first row Angry is false, so the first condition is passed over and the unnamed one
    // applies: index 2 of 4 goes to Variant, and AngryVariant stays at -1. With Angry true the
    // first condition takes index 1 of 3 and the second is not reached, which leaves Variant at
    // -1.
    const std::vector<Case> cases = {
        {"false flag skips to the unnamed condition",
         {{"Angry", "AngryVariant", 3}, {"", "Variant", 4}},
         false,
         2,
         4,
         -1,
         2,
         1},
        {"true flag takes the first and stops",
         {{"Angry", "AngryVariant", 3}, {"", "Variant", 4}},
         true,
         1,
         3,
         1,
         -1,
         1},
        {"unnamed condition always applies", {{"", "Variant", 5}}, true, 4, 5, -1, 4, 1},
        {"one variant always gives 0", {{"", "Variant", 1}}, false, 0, 1, -1, 0, 1},
        {"nothing applies, nothing drawn", {{"Angry", "AngryVariant", 3}}, false, 0, 3, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = Build(c.conditions);
        animator.SetBool("Angry", c.angry);
        // Made anew for each row, so drawsTaken starts from zero; its destructor takes the script
        // out again at the end of the row.
        Tovik::test::RandomScript script;
        // The range must match the condition expected to apply, since the draw is built for that
        // range. In the last row no condition applies and this draw is left over.
        script.Index(c.draw, c.drawCount);

        EnterPick(animator);
        EXPECT_EQ(animator.GetInteger("AngryVariant"), c.angryVariant);
        EXPECT_EQ(animator.GetInteger("Variant"), c.variant);
        // Catches a draw wasted on a condition that was passed over, which the parameter values
        // alone would not show.
        EXPECT_EQ(script.drawsTaken(), c.draws);
        engine::Destroy(&animator.gameObject());
    }
}

TEST_F(AnimatorRandomizerTest, OneVariantGivesZeroWhateverTheDraw) {
    Animator& animator = Build({{"", "Variant", 1}});
    Tovik::test::RandomScript script;
    // The largest 32-bit draw: a range of one holds index 0 alone, so even this must give 0.
    script.Raw(0xFFFFFFFFu);
    EnterPick(animator);
    EXPECT_EQ(animator.GetInteger("Variant"), 0);
}

TEST_F(AnimatorRandomizerTest, ConditionHashesFollowTheirNames) {
    const Condition named("Angry", "AngryVariant", 3);
    const Condition unnamed("", "Variant", 2);
    ASSERT_TRUE(named.ConditionParameter().has_value());
    EXPECT_EQ(*named.ConditionParameter(), Animator::StringToHash("Angry"));
    EXPECT_EQ(named.SelectorParameter(), Animator::StringToHash("AngryVariant"));
    // An unnamed condition has no parameter hash at all, so there is no flag to look up for it.
    EXPECT_FALSE(unnamed.ConditionParameter().has_value());
    EXPECT_EQ(unnamed.TotalVariants(), 2);
}

}  // namespace
}  // namespace Tovik::StateMachine
