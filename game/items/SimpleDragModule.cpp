/*
 * Turns a touch into a drag point on the manager's plane; both overloads end with the shift added
 * exactly once.
 */
#include "game/items/SimpleDragModule.h"

#include "game/items/DragInputManager.h"

engine::Vector3 SimpleDragModule::CalculateDragPoint(engine::Vector3 touchPosition) {
    DragInputManager* manager = DragInputManager::Instance();
    if (manager == nullptr) {
        // With no manager there is no plane, so the bare shift is the result.
        return _dragPositionShift;
    }
    return CalculateDragPoint(touchPosition, manager->ItemsDragPlane());
}

engine::Vector3 SimpleDragModule::CalculateDragPoint(engine::Vector3 touchPosition,
                                                     const engine::Plane& plane) {
    return DragBaseModule::CalculateDragPoint(touchPosition, plane) + _dragPositionShift;
}
