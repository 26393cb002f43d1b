/*
 * Accumulates unscaled time and rounds the angle it stands for down to a whole step, added to the
 * z angle found on enabling.
 */
#include "framework/ui/DiscreteRotator.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <cmath>

namespace PlexaTools::UI {

void DiscreteRotator::OnEnable() {
    engine::Behaviour::OnEnable();
    _time = 0.0f;
    _phase = transform().localEulerAngles().z;
}

void DiscreteRotator::Update() {
    // Zero speed would divide by zero in the period.
    if (_angularSpeed == 0.0f) {
        return;
    }
    const float period = 360.0f / _angularSpeed;
    if (_time >= period) {
        _time -= period;
    }
    // At 60 degrees per second and 10 per step, 0.25 s gives floor(1.5) = 1 step, so 10 degrees.
    const float steps = std::floor(_angularSpeed * _time / _discreteAngle);
    transform().SetLocalRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, steps * _discreteAngle + _phase));
    _time += engine::Time::unscaledDeltaTime();
}

}  // namespace PlexaTools::UI
