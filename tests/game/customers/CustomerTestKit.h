#pragma once

// Shared by the customer tests: a customer with a small animator controller whose states carry
// the animation points the customer waits for, and plain customer templates for the line.

#include "game/customers/CustomerController.h"
#include "game/customers/CustomerControllerEventSender.h"
#include "game/customers/CustomerStateSelectors.h"
#include "game/customers/HandedContainersAnchors.h"

#include "tests/engine/EngineFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <string>

namespace customer_test {

using Type = engine::AnimatorController::ParameterType;
using Mode = engine::AnimatorController::ConditionMode;
using Node = engine::AnimatorController::NodeKind;
using SenderMode = AnimationStateEventSender::Mode;

// Quarter-second frames keep every sum of frame times exact.
constexpr double Frame = 0.25;

/// The parameters every customer animator reads: counts, flags and the reaction triggers.
inline void AddCustomerParameters(engine::AnimatorController& c) {
    for (const char* name :
         {"Idle", "IdleVariations", "Reaction", "ReactionVariations", "ReactionType",
          "NegativeReaction", "NegativeReactionVariations", "Order", "OrderVariations"}) {
        c.AddParameter({.name = name, .type = Type::Int});
    }
    c.AddParameter({.name = "Weak", .type = Type::Bool});
    c.AddParameter({.name = "Walk", .type = Type::Bool});
    for (const char* name : {"OrderTrigger", "IdleTrigger", "CompleteTrigger", "ReactionTrigger",
                             "NegativeReactionTrigger"}) {
        c.AddParameter({.name = name, .type = Type::Trigger});
    }
}

/// The customers' sixteen parameters and these states (1 s each unless told):
/// Idle (default, looping) -> Order on "OrderTrigger"; any state -> Idle on "IdleTrigger",
/// -> Reaction on "ReactionTrigger", -> Negative on "NegativeReactionTrigger", -> Handover on
/// "CompleteTrigger". Reaction sends the reaction and elixir points 0.2 s before its end,
/// Negative on its exit; Handover puts the order in the hand on entry and goes on to Carry, which
/// reports its end after 0.5 s.
inline engine::AnimatorController& CustomerAnimator() {
    engine::AnimatorController& c = engine::Assets::Create<engine::AnimatorController>("Customer");
    AddCustomerParameters(c);
    auto& root = c.rootStateMachine();
    root.AddState("Idle", 1.0f, true).AddBehaviour<CustomerIdleStateSelector>(7);
    root.AddState("Order", 1.0f, true).AddBehaviour<CustomerOrderStateSelector>(7);
    root.AddState("Reaction", 1.0f)
        .AddBehaviour<CustomerReactionStateSelector>(11, 12, 13)
        .AddBehaviour<ReactionCallbackEventSender>(SenderMode::AfterDelay, -0.2f)
        .AddBehaviour<ElixirCallbackEventSender>(SenderMode::AfterDelay, -0.2f);
    root.AddState("Negative", 1.0f)
        .AddBehaviour<CustomerNegativeReactionStateSelector>(0, 0, 0)
        .AddBehaviour<ReactionCallbackEventSender>(SenderMode::OnExit, 0.0f);
    root.AddState("Handover", 1.0f)
        .AddBehaviour<ContainerAnimationCompleteEventSender>(SenderMode::OnEnter, 0.0f);
    root.AddState("Carry", 1.0f, true)
        .AddBehaviour<CarryFinishEventSender>(SenderMode::AfterDelay, 0.5f);
    const auto any = [&root](const char* trigger, const char* to) {
        root.AddTransition({.fromKind = Node::AnyState,
                            .to = to,
                            .conditions = {{trigger, Mode::If}},
                            .canTransitionToSelf = false});
    };
    any("IdleTrigger", "Idle");
    any("ReactionTrigger", "Reaction");
    any("NegativeReactionTrigger", "Negative");
    any("CompleteTrigger", "Handover");
    root.AddTransition({.from = "Idle", .to = "Order", .conditions = {{"OrderTrigger", Mode::If}}});
    for (const char* from : {"Reaction", "Negative"}) {
        root.AddTransition({.from = from, .to = "Idle", .hasExitTime = true, .exitTime = 1.0f});
    }
    root.AddTransition({.from = "Handover", .to = "Carry", .hasExitTime = true, .exitTime = 1.0f});
    return c;
}

/// A live customer: the controller on the root, the animator on a "Model" child, the anchors
/// with their four hand places and a left hand bone.
struct CustomerRig {
    CustomerController* customer = nullptr;
    engine::Animator* animator = nullptr;
    HandedContainersAnchors* anchors = nullptr;
    engine::Transform* box = nullptr;
    engine::Transform* juice = nullptr;
    engine::Transform* burger = nullptr;
    engine::Transform* candy = nullptr;
    engine::Transform* hand = nullptr;
};

inline engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                engine::Vector3 localPosition) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
    object->transform().SetParent(&parent, false);
    object->transform().SetLocalPosition(localPosition);
    return object->transform();
}

inline CustomerRig MakeCustomer(engine::AnimatorController& controller,
                                CustomerType type = CustomerType::Boy) {
    CustomerRig rig;
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Customer");
    rig.customer = &root->AddComponent<CustomerController>();
    rig.customer->SetCustomerType(type);
    rig.customer->SetVariations(2, 3, 4, 5);
    engine::Transform& model = Child(root->transform(), "Model", {});
    rig.animator = &model.gameObject().AddComponent<engine::Animator>(&controller);
    rig.customer->SetAnimator(rig.animator);
    engine::Transform& anchors = Child(model, "Anchors", {0.0f, 1.0f, 0.0f});
    rig.anchors = &anchors.gameObject().AddComponent<HandedContainersAnchors>();
    rig.box = &Child(anchors, "Box", {1.0f, 0.0f, 0.0f});
    rig.juice = &Child(anchors, "Juice", {2.0f, 0.0f, 0.0f});
    rig.burger = &Child(anchors, "Burger", {3.0f, 0.0f, 0.0f});
    rig.candy = &Child(anchors, "Candy", {4.0f, 0.0f, 0.0f});
    rig.anchors->SetBox(rig.box);
    rig.anchors->SetJuice(rig.juice);
    rig.anchors->SetBurger(rig.burger);
    rig.anchors->SetCandy(rig.candy);
    rig.customer->SetContainerAnchors(rig.anchors);
    rig.hand = &Child(model, "LeftHand", {-1.0f, 2.0f, 0.5f});
    rig.customer->SetLeftHandBone(rig.hand);
    return rig;
}

/// A customer template of that type with no animator: enough for the line and the library.
inline CustomerController& MakeTemplate(CustomerType type, const std::string& name) {
    engine::Ref<engine::GameObject> object = engine::GameObject::CreateTemplate(name);
    CustomerController& customer = object->AddComponent<CustomerController>();
    customer.SetCustomerType(type);
    return customer;
}

/// Which of the test controller's states plays.
inline std::string StateOf(const engine::Animator& animator) {
    const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo();
    for (const char* name : {"Idle", "Order", "Reaction", "Negative", "Handover", "Carry"}) {
        if (info.IsName(name)) {
            return name;
        }
    }
    return "?";
}

inline void Step(int frames = 1) {
    engine::Engine::RunFrames(frames, Frame);
}

}  // namespace customer_test
