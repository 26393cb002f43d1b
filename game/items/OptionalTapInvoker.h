#pragma once

#include "game/items/DoActionTapInvoker.h"

#include "engine/core/Event.h"

#include <functional>

/// A tap invoker gated by a statement about the item, nothing else.
class OptionalTapInvoker : public DoActionTapInvoker {
public:
    using DoActionTapInvoker::DoActionTapInvoker;

    // May be missing: then every tap fails.
    std::function<bool(::Item&)> Statement;
    engine::Event<::Item&> StatementFailed;

    void OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) override;
};
