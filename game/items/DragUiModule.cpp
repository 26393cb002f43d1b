/*
 * Fixes a plane square to the camera's view, through this object's position, when a drag begins;
 * later touches are projected onto it.
 */
#include "game/items/DragUiModule.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void DragUiModule::OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) {
    if (const engine::Camera* camera = GameCameraCamera()) {
        _dragPlane = engine::Plane(-camera->transform().forward(), transform().position());
    }
    // Runs after the plane is set, so a drag point asked for during the base start already uses
    // it.
    DragBaseModule::OnItemDragBegan(draggedItem, eventData);
}

engine::Vector3 DragUiModule::CalculateDragPoint(engine::Vector3 touchPosition) {
    return DragBaseModule::CalculateDragPoint(touchPosition, _dragPlane);
}
