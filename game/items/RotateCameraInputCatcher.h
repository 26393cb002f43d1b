#pragma once

#include "framework/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class Transform;
}

/// Orbits the game camera around a target while the player drags on this object: horizontal
/// drags turn it about the target's vertical axis, vertical ones tilt it between two pitch
/// limits, and the motion coasts out after the finger lifts.
class RotateCameraInputCatcher : public PlexaTools::Singleton<RotateCameraInputCatcher>,
                                 public engine::IDragHandler {
public:
    RotateCameraInputCatcher() = default;
    RotateCameraInputCatcher(engine::Transform* target, float yMinLimit, float yMaxLimit);

    // Degrees per frame added per pixel of drag, and how fast that speed decays.
    float XSpeed() const { return xSpeed_; }
    void SetXSpeed(float value) { xSpeed_ = value; }
    float YSpeed() const { return ySpeed_; }
    void SetYSpeed(float value) { ySpeed_ = value; }
    float SmoothTime() const { return smoothTime_; }
    void SetSmoothTime(float value) { smoothTime_ = value; }
    // Pitch limits in degrees.
    float YMinLimit() const { return _yMinLimit; }
    void SetYMinLimit(float value) { _yMinLimit = value; }
    float YMaxLimit() const { return _yMaxLimit; }
    void SetYMaxLimit(float value) { _yMaxLimit = value; }

    float VelocityX() const { return _velocityX; }
    float VelocityY() const { return _velocityY; }

    // Wraps once by a full turn beyond ±360, then clamps.
    static float ClampAngle(float angle, float min, float max);

    virtual void OnDragged(engine::PointerEventData& eventData);
    void OnDrag(engine::PointerEventData& eventData) final { OnDragged(eventData); }

    // Takes the game camera and its distance to the target.
    void Start() override;
    // After every per-frame update: the orbit step and the speed decay.
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _target;
    float _yMinLimit = 24.0f;
    float _yMaxLimit = 80.0f;
    float xSpeed_ = 0.05f;
    float ySpeed_ = 0.07f;
    float smoothTime_ = 10.0f;
    engine::Ref<engine::Transform> _camera;
    engine::Vector3 _distance;
    float _rotationYAxis = 0.0f;
    float _rotationXAxis = 0.0f;
    float _velocityX = 0.0f;
    float _velocityY = 0.0f;
};
