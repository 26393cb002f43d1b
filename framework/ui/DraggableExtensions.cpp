/*
 * Folds the answers of several drag handlers into one veto: the vector form loops itself, while
 * the event form leaves calling and combining to RaiseAll.
 */
#include "framework/ui/DraggableExtensions.h"

namespace PlexaTools::DraggableExtensions {

bool Invoke(const std::vector<DragHandler>& delegates, engine::PointerEventData& eventData) {
    bool cancelled = false;
    for (const DragHandler& handler : delegates) {
        // Not short-circuited: every handler sees the step.
        cancelled = handler(eventData) | cancelled;
    }
    return cancelled;
}

bool Invoke(DragHandlers& delegates, engine::PointerEventData& eventData) {
    return delegates.RaiseAll(eventData);
}

}  // namespace PlexaTools::DraggableExtensions
