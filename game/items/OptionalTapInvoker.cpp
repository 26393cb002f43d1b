/*
 * Forwards a tap only if Statement accepts this module's own item, not the dragged one; otherwise
 * StatementFailed is raised, though not without an item.
 */
#include "game/items/OptionalTapInvoker.h"

#include "game/items/Item.h"

void OptionalTapInvoker::OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) {
    ::Item* item = Item();
    if (item == nullptr) {
        return;
    }
    if (Statement && Statement(*item)) {
        DoActionTapInvoker::OnItemTapped(draggedItem, eventData);
        return;
    }
    StatementFailed.Raise(*item);
}
