#pragma once

#include "game/levels/fluids/ParticlesBottleModule.h"

#include "engine/core/Ref.h"

/// A can of toppings over the ice cream: while poured it shakes out a burst of particles, then
/// waits before the next shake.
class ToppingCanModule : public ParticlesBottleModule {
public:
    static constexpr float ShakeHeight = 0.2f;
    static constexpr float ShakeUpTime = 0.1f;
    static constexpr float ShakeDownTime = 0.15f;

    // Authored set-up
    engine::Transform* Model() const { return _model.get(); }
    void SetModel(engine::Ref<engine::Transform> model) { _model = model; }
    // Scaled seconds; 0 or less shakes every frame.
    float DelayBetweenBursts() const { return _delayBetweenBursts; }
    void SetDelayBetweenBursts(float value) { _delayBetweenBursts = value; }
    int BurstCount() const { return _burstCount; }
    void SetBurstCount(int value) { _burstCount = value; }

    std::optional<engine::Routine> EmissionRoutine() override;

private:
    static engine::Routine Shaking(engine::Ref<ToppingCanModule> self);
    void Shake();
    void Burst();

    engine::Ref<engine::Transform> _model;
    float _delayBetweenBursts = 0.5f;
    int _burstCount = 10;
};
