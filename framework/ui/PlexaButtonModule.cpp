/*
 * Finds the PlexaButton a module works with, on Reset or, if it is still unbound, when the module
 * is enabled.
 */
#include "framework/ui/PlexaButtonModule.h"

#include "framework/ui/PlexaButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace PlexaTools::UI {

void PlexaButtonModule::Reset() {
    BindButton();
}

void PlexaButtonModule::OnEnable() {
    engine::Behaviour::OnEnable();
    if (!button) {
        BindButton();
    }
}

void PlexaButtonModule::BindButton() {
    // A button already assigned is kept, even when it sits on another object.
    if (button) {
        return;
    }
    button = gameObject().GetComponent<PlexaButton>();
    if (!button) {
        engine::Log::Error(std::string(TypeFullName()) +
                           " requires an any PlexaButton to bind to.");
    }
}

}  // namespace PlexaTools::UI
