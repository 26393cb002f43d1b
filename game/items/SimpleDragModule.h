#pragma once

#include "game/items/DragBaseModule.h"

#include "engine/core/Vector3.h"

/// Drags the item on the manager's items drag plane, shifted by a fixed offset.
class SimpleDragModule : public DragBaseModule {
public:
    using DragBaseModule::CalculateDragPoint;

    engine::Vector3 CalculateDragPoint(engine::Vector3 touchPosition) override;
    // The plane point plus the shift, also when the ray missed.
    engine::Vector3 CalculateDragPoint(engine::Vector3 touchPosition,
                                       const engine::Plane& plane) override;

    engine::Vector3 DragPositionShift() const { return _dragPositionShift; }
    void SetDragPositionShift(engine::Vector3 value) { _dragPositionShift = value; }

private:
    engine::Vector3 _dragPositionShift;
};
