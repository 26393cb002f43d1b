/*
 * Reads the event system's state afresh at each question, so switching it needs no notice here.
 */
#include "framework/app/BackButtonEventSystemHandler.h"

#include "engine/core/GameObject.h"

namespace PlexaTools {

bool BackButtonEventSystemHandler::IsTouchEnabled() const {
    const engine::EventSystem* system = _eventSystem.get();
    return system != nullptr && system->gameObject().activeInHierarchy() && system->enabled();
}

}  // namespace PlexaTools
