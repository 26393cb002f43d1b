#pragma once

#include "game/levels/fluids/BottleModule.h"

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSystem.h"

#include <optional>
#include <vector>

/// A bottle that pours through a plain particle system made under the box: it keeps the
/// poured particles calm, kills those that fall off the table and stops the pour when the
/// system is full.
class ParticlesBottleModule : public BottleModule {
public:
    // Scaled seconds from the start of a pour to its first particle.
    static constexpr float InitialStartDelay = 0.15f;
    static constexpr float DampenSpeedLimit = 1.0f;
    static constexpr float DampenForce = 0.96f;

    // Authored set-up
    engine::ParticleSystem* ParticleSource() const { return _particleSource.get(); }
    void SetParticleSource(engine::Ref<engine::ParticleSystem> source) { _particleSource = source; }
    bool OverrideColor() const { return _overrideColor; }
    void SetOverrideColor(bool value) { _overrideColor = value; }
    engine::Color ParticlesColor() const { return _particlesColor; }
    void SetParticlesColor(engine::Color value) { _particlesColor = value; }
    float DestroyYLevel() const { return _destroyYLevel; }
    void SetDestroyYLevel(float value) { _destroyYLevel = value; }

    // State
    engine::ParticleSystem* ParticleEmitter() const { return particleEmitter_.get(); }
    float StartDelay() const { return startDelay_; }
    bool IsFrozen() const { return isFrozen_; }

    bool IsTargetReached() const override;
    float TargetProgress() const override;
    bool TryStartEmission() override;
    bool TryStopEmission() override;
    void Awake() override;
    // Particle upkeep.
    void Update() override;

    // Overridable operations, after those of the bottle.
    // Another emitter replaces the particle system.
    virtual bool IsOverride() const { return false; }
    // The pour routine; none here.
    virtual std::optional<engine::Routine> EmissionRoutine() { return std::nullopt; }

    // A copy of the source under `parent`, with an emission point of its own below it. The
    // copy collides with the world, so a stream lands in its cup instead of falling through.
    engine::ParticleSystem* CreateEmitterTo(engine::Transform& parent);
    void Freeze() { isFrozen_ = true; }

protected:
    void SetStartDelay(float value) { startDelay_ = value; }
    int LivingParticles() const;
    void OnCloned() override;

private:
    void AllocateParticles();

    engine::Ref<engine::ParticleSystem> _particleSource;
    bool _overrideColor = false;
    engine::Color _particlesColor = engine::Color::white();
    float _destroyYLevel = -1.0f;

    // Run-time state
    engine::Ref<engine::ParticleSystem> particleEmitter_;
    float startDelay_ = 0.0f;
    // Sized once to the system's maximum particle count and reused every frame.
    std::vector<engine::Particle> particles_;
    engine::RoutineHandle emissionRoutine_;
    bool isFrozen_ = false;
};
