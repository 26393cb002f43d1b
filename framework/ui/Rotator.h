#pragma once

#include "engine/core/Behaviour.h"

namespace PlexaTools::UI {

/// Turns its object about its own forward axis by a fixed angle every frame, whatever the
/// frame's length.
class Rotator : public engine::Behaviour {
public:
    void Update() override;

    // Authored
    void SetSpeed(float degreesPerFrame) { _speed = degreesPerFrame; }

private:
    float _speed = -0.1f;  // degrees per frame
};

}  // namespace PlexaTools::UI
