/*
 * Pours in separate shakes instead of a steady stream. The base class starts the routine, which
 * counts the delay down and calls Shake(). Shake() lifts the model and leaves the burst to the end
 * of that move; Burst() emits, lowers the model and updates the bar.
 */
#include "game/levels/fluids/ToppingCanModule.h"

#include "framework/app/PlexaTaptic.h"

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

PlexaTools::PlexaTaptic* Haptics() {
    return PlexaTools::PlexaTaptic::Instance();
}

}  // namespace

std::optional<engine::Routine> ToppingCanModule::EmissionRoutine() {
    return Shaking(engine::Ref<ToppingCanModule>(*this));
}

engine::Routine ToppingCanModule::Shaking(engine::Ref<ToppingCanModule> self) {
    // The reference is looked up again after each wait, so the loop ends if the can is gone.
    // Otherwise it runs until the pour is stopped.
    while (ToppingCanModule* can = self.get()) {
        // One shake at most per frame: a delay of 0 or less must not spin within the frame.
        if (can->StartDelay() <= 0.0f) {
            can->Shake();
            // With a delay of 0.15 and frames of 0.1, the count goes 0.15, 0.05, -0.05, and the
            // third pass shakes. The overshoot is dropped: counting restarts from the full delay.
            can->SetStartDelay(can->_delayBetweenBursts);
            if (PlexaTools::PlexaTaptic* haptics = Haptics()) {
                haptics->DoRigidHit();
            }
        }
        can->SetStartDelay(can->StartDelay() - engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
}

void ToppingCanModule::Shake() {
    engine::Transform* model = _model.get();
    // With no model to animate, the burst comes at once instead of after the lift.
    if (model == nullptr) {
        Burst();
        return;
    }
    // An earlier move, such as the one back down, would otherwise compete with the new lift for
    // the same position.
    engine::Tweens::KillTarget(engine::Ref<engine::Object>(model));
    const engine::Ref<ToppingCanModule> self(*this);
    engine::Tween::MoveLocal(*model, {0.0f, ShakeHeight, 0.0f}, ShakeUpTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            if (ToppingCanModule* can = self.get()) {
                can->Burst();
            }
        });
}

void ToppingCanModule::Burst() {
    engine::ParticleSystem* system = ParticleEmitter();
    const engine::Transform* point = EmitterTransform();
    if (system != nullptr && point != nullptr) {
        system->Emit(_burstCount, point->localPosition(), true);
    }
    if (engine::Transform* model = _model.get()) {
        // Local zero is the model's rest position, the counterpart of the lift to ShakeHeight.
        engine::Tween::MoveLocal(*model, engine::Vector3::zero(), ShakeDownTime)
            .SetEase(engine::Ease::OutSine);
    }
    TryApplyBarValue();
    if (PlexaTools::PlexaTaptic* haptics = Haptics()) {
        haptics->DoSoftTap();
    }
}
