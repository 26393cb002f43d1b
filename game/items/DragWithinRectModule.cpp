/*
 * Feeds an authored rectangle's plane and screen outline to the polygon drag, and can end a
 * running drag from code. The rectangle is held by a Ref and looked up on each call, so a missing
 * one falls back to the simple drag.
 */
#include "game/items/DragWithinRectModule.h"

#include "game/items/DragRectArea.h"
#include "game/items/Item.h"

#include "engine/input/PointerEventData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

DragWithinRectModule::DragWithinRectModule(DragRectArea* rect) : _rect(rect) {}

engine::Vector3 DragWithinRectModule::CalculateDragPoint(engine::Vector3 touchPosition) {
    DragRectArea* rect = _rect.get();
    if (rect == nullptr) {
        return SimpleDragModule::CalculateDragPoint(touchPosition);
    }
    // Read the plane first: it computes the bounds on first use.
    const engine::Plane plane = rect->Plane();
    return CalculateDragPoint(touchPosition, rect->ScreenBounds(), plane);
}

void DragWithinRectModule::ReleaseHandledItem() {
    ::Item* item = Item();
    if (item == nullptr || !item->IsDragging()) {
        return;
    }
    // Ending the drag needs event data: the running drag's own when there is one, otherwise a
    // blank one, so the release still happens.
    if (engine::PointerEventData* drag = item->ActiveDrag()) {
        OnItemDragEnded(*item, *drag);
        return;
    }
    engine::PointerEventData none;
    OnItemDragEnded(*item, none);
}

DragRectArea* DragWithinRectModule::Rect() const {
    return _rect.get();
}

void DragWithinRectModule::SetRect(DragRectArea* rect) {
    _rect = rect;
}
