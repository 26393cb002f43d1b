#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace PlexaTools {

/// A particle effect with an optional random sound per play, reporting when it has stopped.
class Vfx : public engine::Behaviour {
public:
    // Raised when the engine reports that the main system has stopped.
    engine::Event<> ParticleStopped;

    engine::ParticleSystem* MainSystem() const { return _particleSystem.get(); }

    // From empty, with the child systems; and the sound when there is a source.
    void Play();
    // Stops emitting; live particles finish. `callback` runs once, at the next stop report, or at
    // once without a particle system.
    void Stop(std::function<void()> callback);
    // The main system and every system on its object and below it.
    void SetStartedColorRecurcively(engine::Color color);
    // Drifts the effect along the body's velocity for one particle lifetime, on scaled time.
    void ApplyVelocityFrom(const engine::Rigidbody* sourceRigidbody);

    // What the editor does when the component is added: the object's particle system, made to
    // report its stop.
    void Reset();

    void OnEnable() override;
    void OnParticleSystemStopped() override;
    void OnDestroy() override;

    // Authored
    void SetParticleSystem(engine::ParticleSystem* value) { _particleSystem = value; }
    void SetPlayOnEnable(bool value) { _playOnEnable = value; }
    void SetCustomClips(std::vector<engine::Ref<engine::AudioClip>> value) {
        _customClips = std::move(value);
    }
    void SetAudioSource(engine::AudioSource* value) { _audioSource = value; }

private:
    void RemoveStopCallback(std::uint64_t key);

    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _playOnEnable = false;
    std::vector<engine::Ref<engine::AudioClip>> _customClips;
    engine::Ref<engine::AudioSource> _audioSource;

    // Run-time state: each pending Stop callback with the remover subscribed after it.
    std::map<std::uint64_t, std::pair<engine::SubscriptionId, engine::SubscriptionId>>
        stopCallbacks_;
    std::uint64_t nextStopKey_ = 1;
};

}  // namespace PlexaTools
