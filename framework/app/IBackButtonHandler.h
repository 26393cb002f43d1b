#pragma once

#include "framework/app/IBackButtonPressedEventArgs.h"

namespace PlexaTools {

/// Something on the back-key stack: open screens, the tutorial shade, the map's stage panel.
class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;

    virtual void OnBackButtonPressed(IBackButtonPressedEventArgs& args) = 0;
};

}  // namespace PlexaTools
