/*
 * Runs an animated machine whose start callback waits for the activation delay, while its stop
 * callback runs at once. The delay sequence carries this object as its id, so that switching off
 * or destroying the machine can cancel a start still waiting.
 */
#include "game/levels/drinks/LiquidAnimatedMachine.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

void LiquidAnimatedMachine::TurnOn(std::function<void()> callback) {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetBool(_activationFlag, true);
        animator->SetSpeed(1.0f);
    }
    engine::Sequence::Create()
        .AppendInterval(_activationDelay)
        .AppendCallback([callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        })
        .SetId(engine::Ref<engine::Object>(this));
}

void LiquidAnimatedMachine::TurnOff(std::function<void()> callback) {
    // Without this, a switch-off during the delay would be followed by the late start callback.
    engine::Tweens::Kill(engine::Ref<engine::Object>(this));
    if (engine::Animator* animator = _animator.get()) {
        animator->SetSpeed(0.0f);
    }
    if (callback) {
        callback();
    }
}

void LiquidAnimatedMachine::OnDestroy() {
    engine::Tweens::Kill(engine::Ref<engine::Object>(this));
}
