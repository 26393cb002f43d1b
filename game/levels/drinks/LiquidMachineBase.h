#pragma once

#include "engine/core/Behaviour.h"

#include <functional>

/// A machine behind a tap that must start before the stream shows.
class LiquidMachineBase : public engine::Behaviour {
public:
    virtual void TurnOn(std::function<void()> callback) = 0;
    virtual void TurnOff(std::function<void()> callback) = 0;
};
