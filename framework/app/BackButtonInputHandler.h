#pragma once

#include "engine/core/Behaviour.h"

namespace PlexaTools {

/// Turns the device's back key into presses on the back-key stack, while touch input is on.
class BackButtonInputHandler : public engine::Behaviour {
public:
    // Whether the game takes input now; the key is ignored otherwise.
    virtual bool IsTouchEnabled() const = 0;

    void Update() override;
};

}  // namespace PlexaTools
