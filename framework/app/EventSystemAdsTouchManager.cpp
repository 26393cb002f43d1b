/*
 * Maps the touch switch onto the event system's enabled flag, through a reference that may be null
 * or become null later.
 */
#include "framework/app/EventSystemAdsTouchManager.h"

namespace PlexaTools {

bool EventSystemAdsTouchManager::IsTouchEnabled() const {
    const engine::EventSystem* system = eventSystem_.get();
    return system == nullptr || system->enabled();
}

void EventSystemAdsTouchManager::SetIsTouchEnabled(bool enabled) {
    if (engine::EventSystem* system = eventSystem_.get()) {
        system->SetEnabled(enabled);
    }
}

}  // namespace PlexaTools
