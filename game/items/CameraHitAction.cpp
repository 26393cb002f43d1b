/*
 * Pushes the item's body along the line from the camera to the item with a fixed impulse.
 */
#include "game/items/CameraHitAction.h"

#include "game/items/Item.h"
#include "game/flow/GameCamera.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

void CameraHitAction::Hit() {
    const ::Item* item = Item();
    engine::Rigidbody* body = item != nullptr ? item->Rigidbody() : nullptr;
    const GameCamera* gameCamera = GameCamera::Instance();
    const engine::Camera* camera = gameCamera != nullptr ? gameCamera->Camera() : nullptr;
    if (body == nullptr || camera == nullptr) {
        return;
    }
    // Normalizing removes the distance, so items 2 and 20 units away get the same impulse of 180.
    const engine::Vector3 awayFromViewer = transform().position() - camera->transform().position();
    body->AddForce(awayFromViewer.normalized() * HitForce, engine::ForceMode::Impulse);
}
