#pragma once

#include "engine/core/Behaviour.h"

namespace PlexaTools::UI {

/// A spinner that turns about z in whole steps, on real time.
class DiscreteRotator : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    // Authored
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    void SetDiscreteAngle(float degrees) { _discreteAngle = degrees; }

private:
    float _angularSpeed = 60.0f;   // degrees per second
    float _discreteAngle = 10.0f;  // degrees per step

    // Run-time state
    float _time = 0.0f;   // real seconds into the current turn
    float _phase = 0.0f;  // the z angle it was enabled at
};

}  // namespace PlexaTools::UI
