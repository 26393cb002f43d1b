/*
 * Plays a confetti burst from a root system and two side emitters. Show starts an angle tween and
 * a speed tween on each side emitter, both as long as the root's duration, then plays the root and
 * emits from the sides. The tweens share this component's id, so destroying it ends them together.
 */
#include "game/ui/Confetti.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"

void Confetti::SetParticles(engine::ParticleSystem* root, engine::ParticleSystem* left,
                            engine::ParticleSystem* right) {
    _rootParticle = root;
    _leftParticle = left;
    _rightParticle = right;
}

void Confetti::Show() {
    engine::ParticleSystem* root = _rootParticle.get();
    // Without a root the duration is zero, so the side tweens have no time to run, yet the sides
    // still emit.
    const float duration = root != nullptr ? root->main().duration : 0.0f;
    if (engine::ParticleSystem* left = _leftParticle.get()) {
        TweenEmitter(*left, _leftEndAngle, duration);
    }
    if (engine::ParticleSystem* right = _rightParticle.get()) {
        TweenEmitter(*right, _rightEndAngle, duration);
    }
    if (root != nullptr) {
        root->Play();
    }
    // Either side may be unset, so each is tested before it emits its single particle.
    for (engine::ParticleSystem* emitter : {_leftParticle.get(), _rightParticle.get()}) {
        if (emitter != nullptr) {
            emitter->Emit(1);
        }
    }
}

void Confetti::TweenEmitter(engine::ParticleSystem& emitter, float endAngle, float duration) {
    const engine::Ref<engine::ParticleSystem> target(&emitter);
    // The id is this component and not the emitter, so one kill reaches the tweens of both sides,
    // up to four per burst.
    const engine::TweenId id(engine::Ref<Confetti>(this));
    // Starts from the emitter's current angle and not from a stored one; the weak reference covers
    // an emitter destroyed while the tween runs.
    engine::Tween::To<float>([target] { return target ? target->shape().rotation.z : 0.0f; },
                             [target](float angle) {
                                 if (engine::ParticleSystem* live = target.get()) {
                                     live->shape().rotation.z = angle;
                                 }
                             },
                             endAngle, duration)
        .SetEase(engine::Ease::OutSine)
        .SetId(id)
        .SetTarget(engine::Ref<engine::Object>(target));
    // The speed tween sets no ease of its own, unlike the angle, so it follows the default one.
    engine::Tween::To<float>(
        [target] { return target ? target->main().startSpeed.constant() : 0.0f; },
        [target](float speed) {
            if (engine::ParticleSystem* live = target.get()) {
                live->main().startSpeed = speed;
            }
        },
        static_cast<float>(_endVelocity), duration)
        .SetId(id)
        .SetTarget(engine::Ref<engine::Object>(target));
}

void Confetti::OnDestroy() {
    // Must use the same id that TweenEmitter builds, or the tweens would go on after the component
    // is gone.
    engine::Tweens::Kill(engine::TweenId(engine::Ref<Confetti>(this)));
    engine::Behaviour::OnDestroy();
}
