#pragma once

#include "framework/app/BackButtonPressedEventResult.h"

namespace PlexaTools {

/// One back-key press as the handlers see it; every handler called for the press shares it.
class IBackButtonPressedEventArgs {
public:
    virtual ~IBackButtonPressedEventArgs() = default;

    virtual BackButtonPressedEventResult Result() const = 0;
    virtual void SetResult(BackButtonPressedEventResult result) = 0;
};

}  // namespace PlexaTools
