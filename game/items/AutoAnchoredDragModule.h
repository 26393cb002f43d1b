#pragma once

#include "game/items/SimpleDragModule.h"

/// A simple drag that switches the manager to its anchored processor, with no grab anchor, for
/// the length of one drag.
class AutoAnchoredDragModule : public SimpleDragModule {
public:
    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;
    // Back to the touch-point processor and the start grab anchor, whatever they were before.
    void OnItemDragEnded(::Item& draggedItem, engine::PointerEventData& eventData) override;
};
