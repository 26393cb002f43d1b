/*
 * Holds the emitter and the pouring flag that the drag callbacks write and FixedUpdate reads.
 */
#pragma once

#include "game/items/InputItemModule.h"

#include "engine/core/Ref.h"
#include "engine/fluid/FluidEmitter.h"

/// An authored item that pours liquid from its emitter while it is dragged.
class FluidEmitController : public InputItemModule {
public:
    engine::FluidEmitter* Emitter() const { return _emitter.get(); }
    // May be swapped during a drag: the emitter is looked up again on each fixed step.
    void SetEmitter(engine::Ref<engine::FluidEmitter> value) { _emitter = value; }
    // Follows the drag alone, so it can be true while no emitter is set.
    bool IsEmitting() const { return _isEmitting; }

    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnItemDragEnded(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void FixedUpdate() override;

protected:
    void OnCloned() override;

private:
    engine::Ref<engine::FluidEmitter> _emitter;
    bool _isEmitting = false;
};
