/*
 * Turns a drag into poured liquid: the drag callbacks only flip a flag, and the fixed step reads
 * it to feed the emitter.
 */
#include "game/levels/fluids/FluidEmitController.h"

#include "engine/time/Time.h"

void FluidEmitController::OnItemDragBegan(::Item& /*draggedItem*/,
                                          engine::PointerEventData& /*eventData*/) {
    _isEmitting = true;
}

void FluidEmitController::OnItemDragEnded(::Item& /*draggedItem*/,
                                          engine::PointerEventData& /*eventData*/) {
    _isEmitting = false;
}

void FluidEmitController::FixedUpdate() {
    if (!_isEmitting) {
        return;
    }
    // Without a live emitter the step does nothing, and the flag stays set.
    if (engine::FluidEmitter* emitter = _emitter.get()) {
        emitter->EmitParticle(0.0f, engine::Time::fixedDeltaTime());
    }
}

void FluidEmitController::OnCloned() {
    InputItemModule::OnCloned();
    // A copy made in mid-drag must not pour before it is dragged itself.
    _isEmitting = false;
}
