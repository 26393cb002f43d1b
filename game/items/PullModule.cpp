/*
 * Turns a tap into a single physics impulse from the module's position towards the game camera.
 * The base class handles the tap first, even when no impulse follows.
 */
#include "game/items/PullModule.h"

#include "game/items/Item.h"
#include "game/flow/GameCamera.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

void PullModule::OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) {
    InputItemModule::OnItemTapped(draggedItem, eventData);
    const ::Item* item = Item();
    engine::Rigidbody* body = item != nullptr ? item->Rigidbody() : nullptr;
    const GameCamera* gameCamera = GameCamera::Instance();
    const engine::Camera* camera = gameCamera != nullptr ? gameCamera->Camera() : nullptr;
    if (body == nullptr || camera == nullptr) {
        return;
    }
    // Only the direction is kept: normalizing makes the impulse PullForce strong whether the
    // camera is near or far.
    const engine::Vector3 towardsViewer = camera->transform().position() - transform().position();
    body->AddForce(towardsViewer.normalized() * PullForce, engine::ForceMode::Impulse);
}
