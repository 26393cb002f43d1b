/*
 * Passes a tap on an item, and optionally a drag start, to a referenced action module.
 */
#include "game/items/DoActionTapInvoker.h"

#include "game/items/ActionModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

DoActionTapInvoker::DoActionTapInvoker(ActionModule* action, bool acceptDragAttempt)
    : _action(action), _acceptDragAttempt(acceptDragAttempt) {}

void DoActionTapInvoker::SetAction(ActionModule* action) {
    _action = action;
}

ActionModule* DoActionTapInvoker::Action() const {
    return _action.get();
}

void DoActionTapInvoker::OnItemTapped(::Item& /*draggedItem*/,
                                      engine::PointerEventData& /*eventData*/) {
    // Looked up at each tap, because the action may have been destroyed since it was set.
    ActionModule* action = _action.get();
    if (action == nullptr) {
        engine::Log::Warning("DoActionTapInvoker on '" + gameObject().name() +
                             "': no action to run for the tap");
        return;
    }
    action->DoThing();
}

void DoActionTapInvoker::OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) {
    // With the flag off a drag start does nothing at all; with it on, a missing action gives the
    // same warning as a tap would.
    if (_acceptDragAttempt) {
        OnItemTapped(draggedItem, eventData);
    }
}
