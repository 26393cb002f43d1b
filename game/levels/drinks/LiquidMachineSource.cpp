/*
 * Routes opening and closing through the machine and runs the base tap behaviour in its callback,
 * or directly when there is no machine.
 */
#include "game/levels/drinks/LiquidMachineSource.h"

#include "game/levels/drinks/LiquidMachineBase.h"

void LiquidMachineSource::InternalOpen() {
    LiquidMachineBase* machine = _liquidMachine.get();
    if (machine == nullptr) {
        LiquidSource::InternalOpen();
        return;
    }
    machine->TurnOn([tap = engine::Ref<LiquidMachineSource>(this)] {
        if (tap) {
            // The qualified name skips virtual dispatch; a plain call would re-enter this override
            // and start the machine again.
            tap->LiquidSource::InternalOpen();
        }
    });
}

void LiquidMachineSource::InternalClose() {
    LiquidMachineBase* machine = _liquidMachine.get();
    if (machine == nullptr) {
        LiquidSource::InternalClose();
        return;
    }
    machine->TurnOff([tap = engine::Ref<LiquidMachineSource>(this)] {
        if (tap) {
            tap->LiquidSource::InternalClose();
        }
    });
}
