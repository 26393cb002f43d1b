/*
 * Checks that a state behaviour puts one animator parameter back to zero or false when its state
 * is entered. The fixture builds a two-state controller with the behaviour on the second state,
 * and EnterReset fires the trigger and steps the engine to get there. Each test builds an
 * animator, enters the state and reads the parameters back, so both the change and the lack of
 * change elsewhere are seen.
 */
#include "libs/components/AnimatorParameterResetter.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Tovik::StateMachine {
namespace {

using engine::Animator;
using engine::AnimatorController;
using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;
using ParameterType = AnimatorParameterResetter::ParameterType;

class AnimatorParameterResetterTest : public engine::test::EngineFixture {
protected:
    // "Idle" (default) goes to "Reset", which carries the resetter, on the trigger "Go". The
    // parameters start away from zero so that a reset shows.
    Animator& Build(ParameterType type, const std::string& parameter) {
        // Each call makes its own controller, because the type and parameter under test are fixed
        // when the behaviour is added to the state.
        AnimatorController& controller = engine::Assets::Create<AnimatorController>("Resets");
        controller.AddParameter({.name = "Go", .type = Type::Trigger});
        controller.AddParameter({.name = "Flag", .type = Type::Bool, .defaultBool = true});
        controller.AddParameter({.name = "Count", .type = Type::Int, .defaultInt = 5});
        controller.AddParameter({.name = "Speed", .type = Type::Float, .defaultFloat = 2.5f});
        auto& root = controller.rootStateMachine();
        root.AddState("Idle", 1.0f, true);
        root.AddState("Reset", 1.0f, true).AddBehaviour<AnimatorParameterResetter>(type, parameter);
        root.AddTransition({.from = "Idle", .to = "Reset", .conditions = {{"Go", Mode::If}}});
        Animator& animator =
            engine::GameObject::Create("actor")->AddComponent<Animator>(&controller);
        // Runs one update with no trigger set, so what the callers read first comes from an
        // animator that has already run in "Idle".
        engine::Engine::Step(0.25);
        return animator;
    }

    // The trigger is consumed by the step, not by SetTrigger, so both calls are needed. A failed
    // ASSERT here returns from this helper only; the calling test carries on.
    static void EnterReset(Animator& animator) {
        animator.SetTrigger("Go");
        engine::Engine::Step(0.25);
        ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Reset"));
    }
};

TEST_F(AnimatorParameterResetterTest, EnteringTheStateZeroesOnlyItsParameter) {
    struct Case {
        const char* name;
        ParameterType type;
        const char* parameter;
        bool flag;
        int count;
        float speed;
    };
    // In each row one expected value differs from the starting true, 5 and 2.5, so a reset that
    // touched a neighbour would fail.
    const Case cases[] = {
        {"bool", ParameterType::Bool, "Flag", false, 5, 2.5f},
        {"int", ParameterType::Int, "Count", true, 0, 2.5f},
        {"float", ParameterType::Float, "Speed", true, 5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = Build(c.type, c.parameter);
        // Not before its state is entered.
        EXPECT_TRUE(animator.GetBool("Flag"));
        EXPECT_EQ(animator.GetInteger("Count"), 5);
        EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.5f);

        EnterReset(animator);
        EXPECT_EQ(animator.GetBool("Flag"), c.flag);
        EXPECT_EQ(animator.GetInteger("Count"), c.count);
        EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), c.speed);

        // The behaviour is fetched through the animator to check that it holds the hash of the
        // name it was given.
        auto* resetter = animator.GetBehaviour<AnimatorParameterResetter>();
        ASSERT_NE(resetter, nullptr);
        EXPECT_EQ(resetter->ParameterHash(), Animator::StringToHash(c.parameter));
        engine::Destroy(&animator.gameObject());
    }
}

TEST_F(AnimatorParameterResetterTest, UnknownTypeLogsInsteadOfRaising) {
    // Capturing starts before Build, so the single expected error covers construction as well as
    // entry into the state.
    engine::LogCapture capture;
    Animator& animator = Build(static_cast<ParameterType>(7), "Count");
    EnterReset(animator);

    // The name is a real Int parameter, so only the unknown type can keep it at 5.
    EXPECT_EQ(animator.GetInteger("Count"), 5);
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(capture.CountContaining(engine::LogLevel::Error, "unknown parameter type 7"), 1u);
}

}  // namespace
}  // namespace Tovik::StateMachine
