#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

/// Keeps a second orthographic camera at the game camera's size, or fits its own authored size
/// to the screen the same way.
class GameCameraSizeSync : public engine::Behaviour {
public:
    GameCameraSizeSync() = default;
    explicit GameCameraSizeSync(bool useSelfSize) : _useSelfSize(useSelfSize) {}

    // With useSelfSize the value is ignored and the own size is fitted instead.
    void ApplySize(float size);

    bool UseSelfSize() const { return _useSelfSize; }
    void SetUseSelfSize(bool value) { _useSelfSize = value; }

    void Awake() override;
    // Takes its own size, applies the game camera's, then follows its changes.
    void Start() override;
    void OnDestroy() override;

private:
    bool _useSelfSize = false;
    engine::Ref<engine::Camera> _camera;
    float _selfSize = 0.0f;
    engine::SubscriptionId subscription_;
};
