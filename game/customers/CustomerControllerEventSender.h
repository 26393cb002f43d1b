#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

class CustomerController;

/// A state behaviour that sends once per state visit: on enter, on exit, or after a delay in
/// real time (a negative delay counts back from the state's end).
class AnimationStateEventSender : public engine::StateMachineBehaviour {
public:
    enum class Mode : int {
        OnEnter = 0,
        OnExit = 1,
        AfterDelay = 2,
    };

    AnimationStateEventSender() = default;
    AnimationStateEventSender(Mode mode, float delay) : _mode(mode), _delay(delay) {}

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(engine::Animator& animator, int stateMachinePathHash) override;

    // Sends now, whatever the state.
    void ForceSend();

protected:
    virtual void Send() = 0;

private:
    void SendOnExit();
    void DoSend();

    Mode _mode = Mode::OnEnter;
    float _delay = 0.0f;

    // Run-time state
    float _time = 0.0f;
    bool _done = false;
    bool _isSubState = false;
    bool _isEnterTriggered = false;
    bool _isExitTriggered = false;
};

/// A sender that calls into the customer whose model plays the animator.
class CustomerControllerEventSender : public AnimationStateEventSender {
public:
    using AnimationStateEventSender::AnimationStateEventSender;

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;

    CustomerController* Controller() const { return _controller.get(); }

private:
    engine::Ref<CustomerController> _controller;
    bool searched_ = false;
};

/// The end of a happy or negative reaction.
class ReactionCallbackEventSender : public CustomerControllerEventSender {
public:
    using CustomerControllerEventSender::CustomerControllerEventSender;

protected:
    void Send() override;
};

/// The end of the carry animation after the hand-over.
class CarryFinishEventSender : public CustomerControllerEventSender {
public:
    using CustomerControllerEventSender::CustomerControllerEventSender;

protected:
    void Send() override;
};

/// The moment the order is in the left hand.
class ContainerAnimationCompleteEventSender : public CustomerControllerEventSender {
public:
    using CustomerControllerEventSender::CustomerControllerEventSender;

protected:
    void Send() override;
};

/// The point of an elixir reaction.
class ElixirCallbackEventSender : public CustomerControllerEventSender {
public:
    using CustomerControllerEventSender::CustomerControllerEventSender;

protected:
    void Send() override;
};
