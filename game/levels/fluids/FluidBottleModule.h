#pragma once

#include "game/levels/fluids/ParticlesBottleModule.h"

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidEmitterBlueprint.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/fluid/FluidRendererSettings.h"

/// A bottle of sauce, syrup or elixir: pours simulated liquid when the player's realistic
/// liquids are on (an emitter of the fluid solver, fed every physics step), else plain particles
/// one per frame.
class FluidBottleModule : public ParticlesBottleModule {
public:
    static constexpr float MinPoolSize = 0.2f;
    // Seconds: simulated particles never expire.
    static constexpr float ParticleLifespan = 999999.0f;
    static constexpr const char* ParticleShaderName = "Fluid/Particle";
    static constexpr float HapticIntensity = 0.25f;
    static constexpr float HapticSharpness = 0.0f;
    static constexpr float HapticDuration = 60.0f;

    // Authored set-up
    engine::FluidEmitterBlueprint* FluidBlueprint() const { return _fluidBlueprint.get(); }
    void SetFluidBlueprint(engine::Ref<engine::FluidEmitterBlueprint> value) {
        _fluidBlueprint = value;
    }
    engine::FluidRendererSettings* RendererData() const { return _rendererData.get(); }
    void SetRendererData(engine::Ref<engine::FluidRendererSettings> value) {
        _rendererData = value;
    }
    engine::Color FluidColor() const { return _fluidColor; }
    void SetFluidColor(engine::Color value) { _fluidColor = value; }
    float ParticlesScale() const { return _particlesScale; }
    void SetParticlesScale(float value) { _particlesScale = value; }
    float EmissionRadius() const { return _emissionRadius; }
    void SetEmissionRadius(float value) { _emissionRadius = value; }
    // Particles per physics step.
    int EmissionIntensity() const { return _emissionIntensity; }
    void SetEmissionIntensity(int value) { _emissionIntensity = value; }

    // State
    engine::FluidEmitter* FluidEmitter() const { return fluidEmitter_.get(); }
    engine::FluidParticleRenderer* FluidParticleRenderer() const {
        return fluidParticleRenderer_.get();
    }

    bool IsTargetReached() const override;
    float TargetProgress() const override;
    bool IsOverride() const override { return static_cast<bool>(fluidEmitter_); }
    bool TryStartEmission() override;
    bool TryStopEmission() override;
    // One plain particle per frame after the start delay.
    std::optional<engine::Routine> EmissionRoutine() override;
    // Simulated pour.
    void FixedUpdate() override;

    using ParticlesBottleModule::CreateEmitterTo;
    // A simulated emitter under `parent`, pointing the way the bottle pours; its renderer joins
    // the game camera's fluid renderers (sharing one per settings asset when `append`).
    engine::FluidEmitter* CreateEmitterTo(engine::Transform& parent, bool append);

protected:
    void OnCloned() override;

private:
    int ActiveFluidParticles() const;
    static engine::Routine PlainEmission(engine::Ref<FluidBottleModule> self);

    engine::Ref<engine::FluidEmitterBlueprint> _fluidBlueprint;
    engine::Ref<engine::FluidRendererSettings> _rendererData;
    engine::Color _fluidColor = engine::Color::white();
    float _particlesScale = 1.5f;
    float _emissionRadius = 0.0f;
    int _emissionIntensity = 1;

    // Run-time state
    engine::Ref<engine::FluidEmitter> fluidEmitter_;
    engine::Ref<engine::FluidParticleRenderer> fluidParticleRenderer_;
};
