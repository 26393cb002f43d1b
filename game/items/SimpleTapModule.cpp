/*
 * Filters taps through Statement before the inherited tap action runs, and cuts short drags that
 * the base class has accepted. A refused tap only raises StatementFailed: no colliders change and
 * no action runs.
 */
#include "game/items/SimpleTapModule.h"

#include "game/items/Item.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

void SimpleTapModule::OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) {
    ::Item* item = Item();
    if (item == nullptr) {
        return;
    }
    if (!Statement || !Statement(*item)) {
        StatementFailed.Raise(*item);
        return;
    }
    // Collisions go off before the action runs, so the action already works on an item that cannot
    // collide.
    item->SetCollisionsActive(false);
    // The timer holds a reference, not a raw pointer, because the item may be destroyed during the
    // pause.
    const engine::Ref<::Item> paused = item;
    Tovik::Extensions::EngineClassesExtensions::Delayed(
        *this,
        [paused] {
            if (::Item* live = paused.get()) {
                live->SetCollisionsActive(true);
            }
        },
        CollisionsPauseSeconds);
    DoActionTapInvoker::OnItemTapped(draggedItem, eventData);
}

void SimpleTapModule::OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) {
    // The base goes first, as its handling may already have ended the drag that is tested next.
    DoActionTapInvoker::OnItemDragBegan(draggedItem, eventData);
    if (!AcceptDragAttempt() || !draggedItem.IsDragging()) {
        return;
    }
    // Sent as the engine's end-drag, so the event system ends the press's drag too and no
    // second end-drag follows at the release.
    engine::ExecuteEvents::Execute<engine::IEndDragHandler>(&draggedItem.gameObject(), eventData);
}
