/*
 * Copies the game camera's vertical field of view to the camera on this object, once on waking and
 * again at each FovChanged.
 */
#include "game/flow/GameCameraFovSync.h"

#include "game/flow/GameCamera.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void GameCameraFovSync::Awake() {
    _camera = &Tovik::Extensions::EngineClassesExtensions::GetRequiredComponent<engine::Camera>(
        gameObject());
    GameCamera* gameCamera = GameCamera::Instance();
    if (gameCamera == nullptr) {
        return;
    }
    // Covers a game camera that woke earlier and has already raised its event. If it has not woken
    // yet, its camera is null and the subscription picks up the value.
    if (const engine::Camera* main = gameCamera->Camera()) {
        ApplyFov(main->fieldOfView());
    }
    subscription_ = gameCamera->FovChanged.Subscribe([this](float fov) { ApplyFov(fov); },
                                                     engine::Ref<engine::Object>(this));
}

void GameCameraFovSync::OnDestroy() {
    // The handler captures a raw this, so it is removed before the object goes.
    if (GameCamera* gameCamera = GameCamera::Instance(); gameCamera != nullptr && subscription_) {
        gameCamera->FovChanged.Unsubscribe(subscription_);
    }
    subscription_ = {};
}

void GameCameraFovSync::ApplyFov(float fov) {
    if (engine::Camera* camera = _camera.get()) {
        camera->SetFieldOfView(fov);
    }
}
