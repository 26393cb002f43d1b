#pragma once

#include "game/levels/drinks/LiquidMachineBase.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
}

/// A machine that plays its animation and calls back after its start-up delay; switched off it
/// freezes where it is.
class LiquidAnimatedMachine : public LiquidMachineBase {
public:
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = animator; }
    void SetActivation(std::string flag, float delay) {
        _activationFlag = std::move(flag);
        _activationDelay = delay;
    }

    void TurnOn(std::function<void()> callback) override;
    void TurnOff(std::function<void()> callback) override;

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _activationFlag;
    float _activationDelay = 0.0f;
};
