#pragma once

#include "game/items/DoActionTapInvoker.h"

#include "engine/core/Event.h"

#include <functional>

/// The tap input of generated items in tap mode: gated by a statement; an accepted tap pauses
/// the item's colliders for 0.1 s, and an accepted drag attempt ends the drag at once.
class SimpleTapModule : public DoActionTapInvoker {
public:
    using DoActionTapInvoker::DoActionTapInvoker;

    static constexpr float CollisionsPauseSeconds = 0.1f;

    // May be missing: then every tap fails.
    std::function<bool(::Item&)> Statement;
    engine::Event<::Item&> StatementFailed;

    void OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) override;
    // An item in tap mode never stays in a drag.
    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;
};
