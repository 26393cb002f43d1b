#pragma once

#include "game/levels/drinks/LiquidSource.h"

#include "engine/core/Routine.h"

class LiquidSourceMesh;

/// A tap on a tank: the tank drains while the tap is open and refills after it closes.
class LiquidTankSource : public LiquidSource {
public:
    static constexpr float DrainSpeed = 0.2f;
    static constexpr float RefillSpeed = 0.8f;
    static constexpr float RefillDelay = 0.2f;

    LiquidSourceMesh* LiquidMesh() const;
    void SetLiquidMesh(engine::Ref<LiquidSourceMesh> mesh) { _liquidMesh = mesh; }

    // One change at a time: a new one stops the running one.
    void ChangeLiquidLevel(float value, float speed, float delay);

    void Awake() override;

protected:
    void InternalOpen() override;
    void InternalClose() override;

private:
    engine::Routine LevelRoutine(float value, float speed, float delay);

    engine::Ref<LiquidSourceMesh> _liquidMesh;

    // Run-time state
    float _maxProgress = 1.0f;
    engine::RoutineHandle levelChange_;
};
