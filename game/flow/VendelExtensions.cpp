/*
 * Toggles an item between being dragged and being tapped by enabling opposite input modules.
 */
#include "game/flow/VendelExtensions.h"

#include "game/items/CameraHitAction.h"
#include "game/items/DoActionTapInvoker.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/items/GrabHitModule.h"
#include "game/items/Item.h"

void VendelExtensions::SetDraggable(Item& item, bool canDrag) {
    auto& drag = item.GetRequiredModule<DragWithinRoomModule>();
    auto& grabHit = item.GetRequiredModule<GrabHitModule>();
    auto& tapInvoker = item.GetRequiredModule<DoActionTapInvoker>();
    auto& hit = item.GetRequiredModule<CameraHitAction>();
    drag.SetEnabled(canDrag);
    grabHit.SetEnabled(canDrag);
    // Set opposite to the two drag modules, so a call never leaves tap and drag both enabled.
    tapInvoker.SetEnabled(!canDrag);
    if (!canDrag) {
        tapInvoker.SetAction(&hit);
    }
}
