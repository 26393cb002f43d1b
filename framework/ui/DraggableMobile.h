#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"

namespace PlexaTools {

/// Base of draggable scene objects: remembers the drag in progress and ends it itself when the
/// application goes to the background during it.
class DraggableMobile : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    // Subclasses add behaviour.
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // A pause during a drag sends the end-drag to this object with the drag's own data.
    void OnApplicationPause(bool pausing) override;

    // The pointer data of the drag in progress, or null.
    engine::PointerEventData* ActiveDrag() const { return _activeDrag.get(); }

private:
    engine::Ref<engine::PointerEventData> _activeDrag;
};

}  // namespace PlexaTools
