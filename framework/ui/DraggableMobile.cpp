#include "framework/ui/DraggableMobile.h"

#include "engine/core/GameObject.h"
#include "engine/input/ExecuteEvents.h"

namespace PlexaTools {

void DraggableMobile::OnBeginDrag(engine::PointerEventData& eventData) {
    _activeDrag = &eventData;
}

void DraggableMobile::OnDrag(engine::PointerEventData& /*eventData*/) {}

void DraggableMobile::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    _activeDrag = {};
}

void DraggableMobile::OnApplicationPause(bool pausing) {
    engine::PointerEventData* drag = _activeDrag.get();
    if (!pausing || drag == nullptr) {
        return;
    }
    // Every end-drag handler on the object runs, this one included, which clears the drag.
    engine::ExecuteEvents::Execute<engine::IEndDragHandler>(
        engine::Ref<engine::GameObject>(&gameObject()), *drag);
}

}  // namespace PlexaTools
