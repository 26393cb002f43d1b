#pragma once

#include "game/items/DragBaseModule.h"

#include "engine/core/Plane.h"

/// Drags the item on a plane facing the game camera through the item, set when a drag begins.
class DragUiModule : public DragBaseModule {
public:
    using DragBaseModule::CalculateDragPoint;

    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;
    // No shift.
    engine::Vector3 CalculateDragPoint(engine::Vector3 touchPosition) override;

    const engine::Plane& DragPlane() const { return _dragPlane; }

private:
    engine::Plane _dragPlane;
};
