#include "framework/app/BackButtonInputHandler.h"

#include "framework/app/BackButtonController.h"

#include "engine/input/Input.h"

namespace PlexaTools {

void BackButtonInputHandler::Update() {
    // The key reads down only in the frame it went down, so one press is one walk.
    if (engine::Input::GetKeyDown(engine::Key::Back) && IsTouchEnabled()) {
        BackButtonController::Instance().PropagateBackButtonPressed();
    }
}

}  // namespace PlexaTools
