/*
 * Caches a drag plane together with world and screen corner lists and hands them out on request.
 * The getters share one test, whether the plane exists, and call Recalculate when it does not. The
 * base Recalculate sets only the plane; corners come from CalculateWorldBounds and then
 * CalculateScreenBounds, in that order, because the second projects what the first wrote.
 */
#include "game/items/DragArea.h"

#include "game/items/DragInputManager.h"
#include "game/flow/GameCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cstddef>

const engine::Plane& DragArea::Plane() {
    // The plane marks the whole cache as computed, so an override of Recalculate must set
    // DragPlane too; the dereference below depends on it.
    if (!DragPlane) {
        Recalculate();
    }
    return *DragPlane;
}

const std::vector<engine::Vector3>& DragArea::WorldBounds() {
    if (!DragPlane) {
        Recalculate();
    }
    return WorldAreaBounds;
}

const std::vector<engine::Vector3>& DragArea::ScreenBounds() {
    if (!DragPlane) {
        Recalculate();
    }
    return ScreenAreaBounds;
}

void DragArea::Recalculate() {
    DragPlane = engine::Plane(transform().rotation() * _planeDirection, GetWorldCenter());
}

engine::Vector3 DragArea::GetWorldCenter() const {
    return transform().position() + _center;
}

void DragArea::CalculateWorldBounds(std::span<const engine::Vector3> localCorners) {
    if (WorldAreaBounds.empty()) {
        WorldAreaBounds.resize(localCorners.size());
    }
    const engine::Vector3 center = GetWorldCenter();
    // The list keeps the length of its first fill. After four corners, a call with six writes only
    // the first four, and a call with three leaves the fourth unchanged.
    const std::size_t count = std::min(WorldAreaBounds.size(), localCorners.size());
    for (std::size_t i = 0; i < count; ++i) {
        WorldAreaBounds[i] = transform().rotation() * localCorners[i] + center;
    }
}

void DragArea::CalculateScreenBounds() {
    if (ScreenAreaBounds.empty()) {
        ScreenAreaBounds.resize(WorldAreaBounds.size());
    }
    const engine::Camera* camera = GetCamera();
    if (camera == nullptr) {
        engine::Log::Warning("DragArea '" + gameObject().name() +
                             "': no room camera or game camera to project its bounds");
        return;
    }
    const std::size_t count = std::min(ScreenAreaBounds.size(), WorldAreaBounds.size());
    for (std::size_t i = 0; i < count; ++i) {
        ScreenAreaBounds[i] = camera->WorldToScreenPoint(WorldAreaBounds[i]);
    }
}

engine::Camera* DragArea::GetCamera() {
    if (const DragInputManager* manager = DragInputManager::Instance();
        manager != nullptr && manager->Room() != nullptr) {
        // A room that has no camera yields null here; the game camera is used only when there is
        // no manager or no room.
        return manager->RoomCamera();
    }
    const GameCamera* gameCamera = GameCamera::Instance();
    return gameCamera != nullptr ? gameCamera->Camera() : nullptr;
}
