/*
 * Wraps the simple drag in a change of the shared drag manager's processor and grab anchor. The
 * change is made before the base class handles the start and undone after it has handled the end.
 */
#include "game/items/AutoAnchoredDragModule.h"

#include "game/items/DragInputManager.h"

void AutoAnchoredDragModule::OnItemDragBegan(::Item& draggedItem,
                                             engine::PointerEventData& eventData) {
    if (DragInputManager* manager = DragInputManager::Instance()) {
        // A second finger must not switch the processor under the drag in progress.
        if (manager->IsGrabbing() && manager->GrabbedBody() != nullptr) {
            return;
        }
        manager->SetActiveProcessor(DragInputManager::Processor::Anchored);
        manager->SetGrabAnchor(0.0f);
    }
    SimpleDragModule::OnItemDragBegan(draggedItem, eventData);
}

void AutoAnchoredDragModule::OnItemDragEnded(::Item& draggedItem,
                                             engine::PointerEventData& eventData) {
    // Read before the base call, which may let go of the grab.
    const bool holding = IsHoldingGrab();
    SimpleDragModule::OnItemDragEnded(draggedItem, eventData);
    DragInputManager* manager = DragInputManager::Instance();
    // A drag that held no grab leaves the manager as it is, so its end cannot switch the processor
    // under another finger's drag.
    if (manager == nullptr || !holding) {
        return;
    }
    manager->SetActiveProcessor(DragInputManager::Processor::TouchPoint);
    manager->ResetGrabAnchor();
}
