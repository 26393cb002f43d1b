/*
 * Ties the item's six pointer events to virtual handlers for as long as the module is enabled.
 * OnEnable and OnDisable work on the same six pairs, and the handlers here are empty, so a
 * subclass overrides just the ones it needs.
 */
#include "game/items/InputItemModule.h"

#include "game/items/Item.h"

void InputItemModule::OnEnable() {
    ::Item* item = Item();
    // Without an item nothing is subscribed, and a later OnEnable is the next chance to do so.
    if (item == nullptr) {
        return;
    }
    // Member pointers dispatch through the virtual slots, so subclass overrides are subscribed.
    item->DragBegan.Subscribe(*this, &InputItemModule::OnItemDragBegan);
    item->Dragged.Subscribe(*this, &InputItemModule::OnItemDragged);
    item->DragEnded.Subscribe(*this, &InputItemModule::OnItemDragEnded);
    item->Tapped.Subscribe(*this, &InputItemModule::OnItemTapped);
    item->GestureStarted.Subscribe(*this, &InputItemModule::OnItemGestureStarted);
    item->GestureEnded.Subscribe(*this, &InputItemModule::OnItemGestureEnded);
}

void InputItemModule::OnDisable() {
    ::Item* item = Item();
    if (item == nullptr) {
        return;
    }
    // Each line undoes its partner in OnEnable; an event added there needs a line here too, or the
    // module would still hear it while disabled.
    item->DragBegan.Unsubscribe(*this, &InputItemModule::OnItemDragBegan);
    item->Dragged.Unsubscribe(*this, &InputItemModule::OnItemDragged);
    item->DragEnded.Unsubscribe(*this, &InputItemModule::OnItemDragEnded);
    item->Tapped.Unsubscribe(*this, &InputItemModule::OnItemTapped);
    item->GestureStarted.Unsubscribe(*this, &InputItemModule::OnItemGestureStarted);
    item->GestureEnded.Unsubscribe(*this, &InputItemModule::OnItemGestureEnded);
}

// Does nothing itself, but the overrides in GrabHitModule and InteractionModule call it, so code
// added here would run for them too.
void InputItemModule::OnItemDragBegan(::Item& /*draggedItem*/,
                                      engine::PointerEventData& /*eventData*/) {}
void InputItemModule::OnItemDragged(::Item& /*draggedItem*/,
                                    engine::PointerEventData& /*eventData*/) {}
void InputItemModule::OnItemDragEnded(::Item& /*draggedItem*/,
                                      engine::PointerEventData& /*eventData*/) {}
void InputItemModule::OnItemTapped(::Item& /*draggedItem*/,
                                   engine::PointerEventData& /*eventData*/) {}
void InputItemModule::OnItemGestureStarted(::Item& /*draggedItem*/,
                                           engine::PointerEventData& /*eventData*/) {}
void InputItemModule::OnItemGestureEnded(::Item& /*draggedItem*/,
                                         engine::PointerEventData& /*eventData*/) {}
