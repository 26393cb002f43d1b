/*
 * Pours with an instantiated particle system and measures progress by its living particles.
 * CreateEmitterTo() supplies the system, its emission point and the buffer. Starting a pour sets
 * the delay and runs the routine a subclass may provide; stopping ends it. Update() copies the
 * particles into the buffer, changes them, writes them back and then checks whether the system is
 * full.
 */
#include "game/levels/fluids/ParticlesBottleModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

#include <span>

bool ParticlesBottleModule::IsTargetReached() const {
    return LivingParticles() >= TargetParticlesCount();
}

float ParticlesBottleModule::TargetProgress() const {
    const int target = TargetParticlesCount();
    // 30 living particles for a target of 40 give 0.75. The result is not capped, so 50 give 1.25.
    // A target of 0 counts as complete, which agrees with IsTargetReached().
    return target > 0 ? static_cast<float>(LivingParticles()) / static_cast<float>(target) : 1.0f;
}

int ParticlesBottleModule::LivingParticles() const {
    const engine::ParticleSystem* system = particleEmitter_.get();
    return system != nullptr ? system->particleCount() : 0;
}

void ParticlesBottleModule::Awake() {
    BottleModule::Awake();
    // An emitter made later by CreateEmitterTo() allocates its own buffer.
    if (particleEmitter_) {
        AllocateParticles();
    }
}

bool ParticlesBottleModule::TryStartEmission() {
    // The base decides whether the pour may start; on refusal the delay and routine stay
    // untouched.
    if (!BottleModule::TryStartEmission()) {
        return false;
    }
    // A bottle without a source still counts as started, but gets no delay and no routine.
    if (!_particleSource) {
        return true;
    }
    // Set before the routine is made, since the routine reads the delay.
    startDelay_ = InitialStartDelay;
    if (!IsOverride()) {
        if (std::optional<engine::Routine> routine = EmissionRoutine()) {
            emissionRoutine_ = StartRoutine(std::move(*routine));
        }
    }
    return true;
}

bool ParticlesBottleModule::TryStopEmission() {
    if (!BottleModule::TryStopEmission()) {
        return false;
    }
    if (emissionRoutine_.IsRunning()) {
        StopRoutine(emissionRoutine_);
    }
    // Dropped even when the routine had already ended, so no stale handle remains.
    emissionRoutine_ = {};
    return true;
}

engine::ParticleSystem* ParticlesBottleModule::CreateEmitterTo(engine::Transform& parent) {
    engine::ParticleSystem* source = _particleSource.get();
    if (source == nullptr) {
        return nullptr;
    }
    engine::ParticleSystem* system = engine::Instantiate(*source, &parent);
    if (system == nullptr) {
        return nullptr;
    }
    particleEmitter_ = system;
    if (_overrideColor) {
        // Applies to particles emitted from now on, so it is set before any pour uses the system.
        system->main().startColor = _particlesColor;
    }
    system->collision().enabled = true;
    const engine::Ref<engine::GameObject> point =
        engine::GameObject::Create("EmitterTransform", system->gameObject().scene());
    // Parented to the new system, so the point moves with it. Its local position is the one to use
    // when emitting in the system's space.
    point->transform().SetParent(&system->transform(), false);
    SetEmitterTransform(engine::Ref<engine::Transform>(&point->transform()));
    AllocateParticles();
    return system;
}

void ParticlesBottleModule::AllocateParticles() {
    const engine::ParticleSystem* system = particleEmitter_.get();
    // One slot for each particle the system may hold: a maximum of 200 gives 200 slots. Without a
    // system the buffer is empty.
    particles_.assign(system != nullptr ? static_cast<std::size_t>(system->main().maxParticles) : 0,
                      engine::Particle{});
}

void ParticlesBottleModule::Update() {
    engine::ParticleSystem* system = particleEmitter_.get();
    if (system == nullptr) {
        return;
    }
    const int count = system->GetParticles(std::span<engine::Particle>(particles_));
    // Particle positions are in the system's simulation space, while the destroy level is a world
    // height, so other spaces are converted first.
    const bool isWorld =
        system->main().simulationSpace == engine::ParticleSystem::SimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        engine::Particle& particle = particles_[static_cast<std::size_t>(i)];
        const float height =
            isWorld ? particle.position.y : system->transform().TransformPoint(particle.position).y;
        // The cases exclude each other. Frozen particles are stopped and skip the height check;
        // those below the level have their lifetime ended; only slow ones are damped. A speed of
        // 0.5 becomes 0.48 after one update, while a speed of 1 or more is left alone.
        if (isFrozen_) {
            particle.velocity = engine::Vector3::zero();
        } else if (height < _destroyYLevel) {
            particle.remainingLifetime = 0.0f;
        } else if (particle.velocity.magnitude() < DampenSpeedLimit) {
            particle.velocity = particle.velocity * DampenForce;
        }
    }
    // The buffer holds copies, so the changes take effect only here. Only the first count entries
    // are valid.
    system->SetParticles(std::span<const engine::Particle>(particles_.data(), count), count);
    // Checked after the write-back, and only during a pour, so a full system at rest does not
    // trigger it again.
    if (IsActiveEmission() && system->particleCount() >= system->main().maxParticles) {
        ForceDropAndLock();
    }
}

void ParticlesBottleModule::OnCloned() {
    BottleModule::OnCloned();
    // Only run-time state is reset; the source, colour and destroy level stay as authored.
    particleEmitter_ = {};
    startDelay_ = 0.0f;
    particles_.clear();
    emissionRoutine_ = {};
    isFrozen_ = false;
}
