/*
 * Starts a particle effect and its sound together, stops the particles with an optional notice to
 * the caller, tints them, and carries the effect along with a moving body. A stop notice travels
 * from the particle system's own stop report through `ParticleStopped` to the waiting callbacks,
 * which are then unsubscribed.
 */
#include "framework/ui/Vfx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace PlexaTools {

void Vfx::Play() {
    if (engine::ParticleSystem* system = _particleSystem.get()) {
        system->Clear(true);
        system->Play(true);
    }
    if (engine::AudioSource* source = _audioSource.get()) {
        // Without custom clips the source plays the clip it already has.
        if (!_customClips.empty()) {
            const int pick = engine::Random::Range(0, static_cast<int>(_customClips.size()));
            source->SetClip(_customClips[static_cast<std::size_t>(pick)].get());
        }
        source->Play();
    }
}

void Vfx::Stop(std::function<void()> callback) {
    engine::ParticleSystem* system = _particleSystem.get();
    if (system == nullptr) {
        engine::Log::Warning("Vfx (" + gameObject().name() + "): no particle system to stop");
        // Nothing will ever report a stop, so a waiting caller is answered now.
        if (callback) {
            callback();
        }
        return;
    }
    system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
    if (!callback) {
        return;
    }
    // The remover needs a name for its pair before its own subscription id exists, so it carries
    // this key and looks both ids up when it runs. Two stops asked for before the particles end
    // get two keys, and both callbacks run at the same report.
    const std::uint64_t key = nextStopKey_++;
    const engine::SubscriptionId callbackId = ParticleStopped.Subscribe(std::move(callback));
    // Subscribed after the callback, so the callback has run when both go.
    const engine::SubscriptionId removerId =
        ParticleStopped.Subscribe([this, key] { RemoveStopCallback(key); });
    stopCallbacks_[key] = {callbackId, removerId};
}

void Vfx::SetStartedColorRecurcively(engine::Color color) {
    engine::ParticleSystem* system = _particleSystem.get();
    if (system == nullptr) {
        engine::Log::Warning("Vfx (" + gameObject().name() + "): no particle system to colour");
        return;
    }
    system->main().startColor = color;
    for (engine::ParticleSystem* each :
         system->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        each->main().startColor = color;
    }
}

void Vfx::ApplyVelocityFrom(const engine::Rigidbody* sourceRigidbody) {
    if (sourceRigidbody == nullptr) {
        return;
    }
    const engine::ParticleSystem* system = _particleSystem.get();
    if (system == nullptr) {
        engine::Log::Warning("Vfx (" + gameObject().name() + "): no particle system to carry");
        return;
    }
    const float lifetime = system->main().startLifetime.constant();
    // At velocity 2 along x and a lifetime of 3, the target lies 6 units further along x and is
    // reached in 3 seconds. The velocity is read once, so later changes of the body have no
    // effect; the id lets `OnDestroy` find this tween.
    engine::Tween::Move(transform(),
                        transform().position() + sourceRigidbody->velocity() * lifetime, lifetime)
        .SetId(engine::TweenId(engine::Ref<Vfx>(this)));
}

void Vfx::Reset() {
    engine::ParticleSystem& system = gameObject().GetOrAddComponent<engine::ParticleSystem>();
    // Makes the particle system report its stop to `OnParticleSystemStopped`; without it
    // `ParticleStopped` is not raised and callbacks given to `Stop` keep waiting.
    system.main().stopAction = engine::ParticleSystem::StopAction::Callback;
    _particleSystem = &system;
}

void Vfx::OnEnable() {
    engine::Behaviour::OnEnable();
    if (_playOnEnable) {
        Play();
    }
}

void Vfx::OnParticleSystemStopped() {
    ParticleStopped.Raise();
}

void Vfx::OnDestroy() {
    engine::Tweens::Kill(engine::TweenId(engine::Ref<Vfx>(this)));
    engine::Behaviour::OnDestroy();
}

void Vfx::RemoveStopCallback(std::uint64_t key) {
    const auto it = stopCallbacks_.find(key);
    if (it == stopCallbacks_.end()) {
        return;
    }
    ParticleStopped.Unsubscribe(it->second.first);
    ParticleStopped.Unsubscribe(it->second.second);
    stopCallbacks_.erase(it);
}

}  // namespace PlexaTools
