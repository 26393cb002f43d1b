/*
 * Orbits the camera from accumulated drag speed. Start reads the camera's angles and its distance
 * to the target, drags add to two velocities, and LateUpdate turns these into angles, places the
 * camera and lets the velocities fade. Without a live camera and target, LateUpdate changes
 * nothing.
 */
#include "game/items/RotateCameraInputCatcher.h"

#include "game/flow/GameCamera.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/time/Time.h"

#include <algorithm>

RotateCameraInputCatcher::RotateCameraInputCatcher(engine::Transform* target, float yMinLimit,
                                                   float yMaxLimit)
    : _target(target), _yMinLimit(yMinLimit), _yMaxLimit(yMaxLimit) {}

float RotateCameraInputCatcher::ClampAngle(float angle, float min, float max) {
    // With limits 24 and 80, -400 becomes -40 and is then clamped to 24.
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return std::clamp(angle, min, max);
}

void RotateCameraInputCatcher::OnDragged(engine::PointerEventData& eventData) {
    // Added rather than assigned, so several drag events before one LateUpdate all count.
    _velocityX += xSpeed_ * eventData.delta.x;
    _velocityY += ySpeed_ * eventData.delta.y;
}

void RotateCameraInputCatcher::Start() {
    GameCamera* gameCamera = GameCamera::Instance();
    if (gameCamera == nullptr) {
        return;
    }
    engine::Transform& camera = gameCamera->transform();
    _camera = camera;
    const engine::Vector3 angles = camera.eulerAngles();
    _rotationXAxis = angles.x;
    _rotationYAxis = angles.y;
    if (const engine::Transform* target = _target.get()) {
        // Only the length of the offset is kept, laid along negative z; rotating it in LateUpdate
        // keeps the camera at that distance from the target.
        _distance = {0.0f, 0.0f, -(camera.position() - target->position()).magnitude()};
    }
}

void RotateCameraInputCatcher::LateUpdate() {
    const engine::Transform* target = _target.get();
    engine::Transform* camera = _camera.get();
    if (target == nullptr || camera == nullptr) {
        return;
    }
    _rotationYAxis += _velocityX;
    // Dragging upward lowers the pitch.
    _rotationXAxis = ClampAngle(_rotationXAxis - _velocityY, _yMinLimit, _yMaxLimit);
    const engine::Quaternion rotation =
        engine::Quaternion::Euler(_rotationXAxis, _rotationYAxis, 0.0f);
    camera->SetRotation(rotation);
    camera->SetPosition(rotation * _distance + target->position());

    // A frame of 0.02 s at smoothTime_ 10 removes a fifth of the speed. The upper clamp makes a
    // frame of 0.1 s or more stop the motion instead of reversing it.
    const float decay = std::clamp(engine::Time::deltaTime() * smoothTime_, 0.0f, 1.0f);
    _velocityX += (0.0f - _velocityX) * decay;
    _velocityY += (0.0f - _velocityY) * decay;
}
