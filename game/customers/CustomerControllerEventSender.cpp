/*
 * Turns a state's enter, update and exit into one send per visit, at the moment the mode picks.
 * Enter arms the sender and works out the countdown, DoSend marks the visit as served, and the
 * subclass's Send calls the matching animation point on the CustomerController found from the
 * animator's object. Without a controller the send does nothing.
 */
#include "game/customers/CustomerControllerEventSender.h"

#include "game/customers/CustomerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

void AnimationStateEventSender::OnStateEnter(engine::Animator& /*animator*/,
                                             const engine::StateInfo& state) {
    // A repeated enter before the send is ignored, so it cannot restart a running countdown.
    // DoSend lifts this guard.
    if (_isEnterTriggered) {
        return;
    }
    _done = false;
    _isEnterTriggered = true;
    _isExitTriggered = false;
    _time = 0.0f;
    // The wait is kept between 0 and the state's length. For a state of 2 s, a delay of 3 waits 2,
    // -0.5 waits 1.5 and -5 waits 0.
    if (_delay > 0.0f) {
        _time = std::min(_delay, state.length);
    } else if (_delay < 0.0f) {
        _time = std::max(state.length + _delay, 0.0f);
    }
    // Only an authored delay of exactly 0 sends at once; a negative one cut to 0 sends on the
    // first update.
    if (_mode == Mode::OnEnter || (_mode == Mode::AfterDelay && _delay == 0.0f)) {
        DoSend();
    }
}

void AnimationStateEventSender::OnStateUpdate(engine::Animator& /*animator*/,
                                              const engine::StateInfo& /*state*/) {
    if (_mode != Mode::AfterDelay || _done) {
        return;
    }
    // Countdowns ignore the time scale, as the animations' points are authored in real seconds.
    _time -= engine::Time::unscaledDeltaTime();
    if (_time <= 0.0f) {
        DoSend();
    }
}

void AnimationStateEventSender::OnStateExit(engine::Animator& /*animator*/,
                                            const engine::StateInfo& /*state*/) {
    SendOnExit();
}

void AnimationStateEventSender::OnStateMachineEnter(engine::Animator& /*animator*/,
                                                    int /*stateMachinePathHash*/) {
    _isSubState = true;
}

void AnimationStateEventSender::OnStateMachineExit(engine::Animator& /*animator*/,
                                                   int /*stateMachinePathHash*/) {
    // Has to be cleared before the call, since SendOnExit refuses while the flag is set.
    _isSubState = false;
    SendOnExit();
}

void AnimationStateEventSender::SendOnExit() {
    // Exits of single states inside a sub-state machine are held back until the machine itself is
    // left. The other flags stop a second send when both exits arrive for one visit.
    if (_mode != Mode::OnExit || _done || _isExitTriggered || _isSubState) {
        return;
    }
    _isExitTriggered = true;
    DoSend();
}

void AnimationStateEventSender::ForceSend() {
    DoSend();
}

void AnimationStateEventSender::DoSend() {
    // The flags are settled before Send, so a new enter set off by the callback is not undone
    // here.
    _done = true;
    _isEnterTriggered = false;
    Send();
}

void CustomerControllerEventSender::OnStateEnter(engine::Animator& animator,
                                                 const engine::StateInfo& state) {
    // The search runs once, whether or not it succeeds, and before the base call, which may send
    // immediately. A ForceSend before the first enter has no controller to call.
    if (!searched_) {
        searched_ = true;
        _controller = animator.gameObject().GetComponentInParent<CustomerController>(true);
    }
    AnimationStateEventSender::OnStateEnter(animator, state);
}

void ReactionCallbackEventSender::Send() {
    if (CustomerController* controller = Controller()) {
        controller->OnReactionCallback();
    }
}

void CarryFinishEventSender::Send() {
    if (CustomerController* controller = Controller()) {
        controller->OnCarryFinish();
    }
}

void ContainerAnimationCompleteEventSender::Send() {
    if (CustomerController* controller = Controller()) {
        controller->OnContainerAnimationComplete();
    }
}

void ElixirCallbackEventSender::Send() {
    if (CustomerController* controller = Controller()) {
        controller->OnElixirCallback();
    }
}
