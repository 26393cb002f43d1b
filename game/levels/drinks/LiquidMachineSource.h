#pragma once

#include "game/levels/drinks/LiquidSource.h"

#include "engine/core/Ref.h"

class LiquidMachineBase;

/// A tap whose stream shows once its machine has started.
class LiquidMachineSource : public LiquidSource {
public:
    void SetLiquidMachine(engine::Ref<LiquidMachineBase> machine) { _liquidMachine = machine; }

protected:
    void InternalOpen() override;
    void InternalClose() override;

private:
    engine::Ref<LiquidMachineBase> _liquidMachine;
};
