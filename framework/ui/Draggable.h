#pragma once

#include "framework/ui/DraggableExtensions.h"

#include "engine/core/Behaviour.h"
#include "engine/input/EventHandlers.h"

namespace PlexaTools {

/// A draggable scene object whose drag steps other code may veto: each event's handlers return
/// true to cancel, and the component records whether any did for the latest event of each kind.
class Draggable : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    // Subscribing appends (a handler may be in a list more than once); unsubscribing by id or by
    // owner and method removes one occurrence.
    DragHandlers DragBegan;
    DragHandlers Dragged;
    DragHandlers DragEnded;

    bool IsDragBeganCancelled = false;
    bool IsDraggedCancelled = false;
    bool IsDragEndedCancelled = false;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace PlexaTools
