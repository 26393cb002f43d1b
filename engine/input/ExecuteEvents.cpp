/*
 * Holds the parts of event delivery that do not depend on the handler type: who may receive, how a
 * handler's exception is logged, and which tracker a sent end-drag belongs to.
 */
#include "engine/input/ExecuteEvents.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/input/EventSystem.h"
#include "engine/input/detail/PointerTracker.h"

namespace engine::detail {

bool MayReceiveEvents(const Component& component) {
    if (component.IsDestroyed()) {
        return false;
    }
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) {
        // Enabled only once woken in a scene: templates never receive.
        return behaviour->isActiveAndEnabled();
    }
    // With no enabled flag to ask, the object's own state decides.
    const GameObject& go = component.gameObject();
    return IsInWorld(go) && go.activeInHierarchy();
}

void ReportHandlerException(const std::exception& error, std::string_view event,
                            const Component& handler) {
    Log::Exception(error, std::string(event) + " of '" + handler.gameObject().name() + "'");
}

bool NoteEndDragSent(const GameObject& target, const PointerEventData& data) {
    // The caller does not say which system runs the drag, so each is asked until one claims it.
    for (EventSystem* eventSystem : EventSystems()) {
        if (EventSystemAccess::Tracker(*eventSystem).NoteEndDragSent(target, data)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine::detail
