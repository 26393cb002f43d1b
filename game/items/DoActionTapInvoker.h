#pragma once

#include "game/items/InputItemModule.h"

#include "engine/core/Ref.h"

class ActionModule;

/// Runs an action module's DoThing when the item is tapped; optionally a drag start counts as a
/// tap.
class DoActionTapInvoker : public InputItemModule {
public:
    DoActionTapInvoker() = default;
    explicit DoActionTapInvoker(ActionModule* action, bool acceptDragAttempt = false);

    void SetAction(ActionModule* action);
    ActionModule* Action() const;
    bool AcceptDragAttempt() const { return _acceptDragAttempt; }
    void SetAcceptDragAttempt(bool value) { _acceptDragAttempt = value; }

    // A missing or destroyed action is skipped with one warning.
    void OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) override;
    // Through the tap slot, so the subclasses' gates apply.
    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;

private:
    engine::Ref<ActionModule> _action;
    bool _acceptDragAttempt = false;
};
