/*
 * Keeps this object's orthographic camera in step with the game camera's size changes. With
 * _useSelfSize set, it fits its own starting size to the screen instead, and the event serves only
 * as the signal to recompute.
 */
#include "game/flow/GameCameraSizeSync.h"

#include "game/flow/GameCamera.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void GameCameraSizeSync::Awake() {
    _camera = &Tovik::Extensions::EngineClassesExtensions::GetRequiredComponent<engine::Camera>(
        gameObject());
}

void GameCameraSizeSync::Start() {
    if (const engine::Camera* camera = _camera.get()) {
        // Read before ApplySize changes the camera; otherwise an already fitted size would become
        // the base and be shrunk again on wide screens.
        _selfSize = camera->orthographicSize();
    }
    GameCamera* gameCamera = GameCamera::Instance();
    if (gameCamera == nullptr) {
        return;
    }
    if (const engine::Camera* main = gameCamera->Camera()) {
        ApplySize(main->orthographicSize());
    }
    subscription_ = gameCamera->OrthographicSizeChanged.Subscribe(
        [this](float size) { ApplySize(size); }, engine::Ref<engine::Object>(this));
}

void GameCameraSizeSync::OnDestroy() {
    if (GameCamera* gameCamera = GameCamera::Instance(); gameCamera != nullptr && subscription_) {
        gameCamera->OrthographicSizeChanged.Unsubscribe(subscription_);
    }
    subscription_ = {};
}

void GameCameraSizeSync::ApplySize(float size) {
    if (_useSelfSize) {
        // The incoming size is dropped here. The fit starts from the stored size each time, so
        // repeated events do not add up.
        size = GameCamera::CalculateOrthographicSize(_selfSize);
    }
    if (engine::Camera* camera = _camera.get()) {
        camera->SetOrthographicSize(size);
    }
}
