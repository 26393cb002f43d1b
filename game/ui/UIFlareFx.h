#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

/// A flare that sweeps across a highlighted UI element every few seconds while the element
/// bounces; disabling pauses it, enabling resumes it.
class UIFlareFx : public engine::Behaviour {
public:
    // A negative pre-delay means the autoplay one.
    void PlayFx(float preDelay);
    void StopFx();
    // Starts the sweep loop after `preDelay` seconds of game time; nothing without a target.
    void ResumeFx(float preDelay);
    void ReleaseFx();
    // The flare back just left of the target, this object's scale 1.
    void ResetFx();

    bool IsRunning() const { return _running; }
    bool IsSweeping() const { return sweep_.IsRunning(); }

    // Authored
    void SetTargetTransform(engine::RectTransform* value) { _targetTransform = value; }
    void SetFlareTransform(engine::RectTransform* value) { _flareTransform = value; }
    void SetDuration(float value) { _duration = value; }
    void SetDelay(float value) { _delay = value; }
    void SetAutoplayEnabled(bool value) { _autoplayEnabled = value; }
    void SetAutoplayPredelay(float value) { _autoplayPredelay = value; }
    void SetMaxScale(float value) { _maxScale = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Sweep(float preDelay);

    engine::Ref<engine::RectTransform> _targetTransform;
    engine::Ref<engine::RectTransform> _flareTransform;
    float _duration = 0.5f;
    float _delay = 2.0f;
    bool _autoplayEnabled = true;
    float _autoplayPredelay = 1.0f;
    float _maxScale = 1.2f;

    // Run-time state
    engine::RoutineHandle sweep_;
    bool _running = false;
};
