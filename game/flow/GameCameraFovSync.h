#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

/// Keeps a second perspective camera at the game camera's field of view.
class GameCameraFovSync : public engine::Behaviour {
public:
    void ApplyFov(float fov);

    // Takes the game camera's current field of view, then follows its changes.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> _camera;
    engine::SubscriptionId subscription_;
};
