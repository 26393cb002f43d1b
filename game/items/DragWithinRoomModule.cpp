/*
 * Confines a drag to the input manager's bounds and plane; without a manager the result is only
 * the position shift.
 */
#include "game/items/DragWithinRoomModule.h"

#include "game/items/DragInputManager.h"

engine::Vector3 DragWithinRoomModule::CalculateDragPoint(engine::Vector3 touchPosition) {
    DragInputManager* manager = DragInputManager::Instance();
    if (manager == nullptr) {
        return DragPositionShift();
    }
    return CalculateDragPoint(touchPosition, manager->DragBounds(), manager->ItemsDragPlane());
}
