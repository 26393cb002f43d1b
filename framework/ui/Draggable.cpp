/*
 * Each drag callback raises its own event with the pointer data and stores the combined veto in
 * the matching flag, replacing the previous result.
 */
#include "framework/ui/Draggable.h"

namespace PlexaTools {

void Draggable::OnBeginDrag(engine::PointerEventData& eventData) {
    IsDragBeganCancelled = DraggableExtensions::Invoke(DragBegan, eventData);
}

void Draggable::OnDrag(engine::PointerEventData& eventData) {
    IsDraggedCancelled = DraggableExtensions::Invoke(Dragged, eventData);
}

void Draggable::OnEndDrag(engine::PointerEventData& eventData) {
    IsDragEndedCancelled = DraggableExtensions::Invoke(DragEnded, eventData);
}

}  // namespace PlexaTools
