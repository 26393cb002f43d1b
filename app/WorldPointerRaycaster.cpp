/*
 * Casts one physics ray from the camera on its own object through the pointer and reports the
 * nearest collider as a raycast result. The event mask and the maximum distance limit what the ray
 * can meet. EnsureOnMainCamera is the way in for scenes that lack such a raycaster: it looks
 * through the active ones first and adds a component only when all of them rank as UI.
 */
#include "app/WorldPointerRaycaster.h"

#include "game/shared/Layers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace app {

int WorldPointerRaycaster::DefaultEventMask() {
    const int ignored = Layers::Mask(Layers::IgnoreRaycasts) | Layers::Mask(Layers::IgnoreInput) |
                        Layers::Mask(Layers::IgnoreAll) | Layers::Mask(Layers::RoomWalls) |
                        Layers::Mask(Layers::CollectedItems);
    // The complement keeps every layer not listed above, so a newly added layer can be touched
    // until it is put in the list.
    return ~ignored;
}

void WorldPointerRaycaster::Raycast(const engine::PointerEventData& eventData,
                                    std::vector<engine::RaycastResult>& out) {
    const engine::Camera* camera = eventCamera();
    if (camera == nullptr) {
        return;
    }
    const engine::Ray ray =
        camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0.0f});
    // The nearest hit only, as a finger lands on the first thing it meets.
    const auto hit =
        engine::Physics::Raycast(ray, maxDistance_, eventMask_, engine::Triggers::Collide);
    // A miss appends nothing, so `out` keeps what it already held.
    if (!hit || !hit->gameObject) {
        return;
    }
    engine::RaycastResult result;
    result.gameObject = hit->gameObject;
    result.worldPosition = hit->point;
    result.worldNormal = hit->normal;
    result.distance = hit->distance;
    result.screenPosition = eventData.position;
    out.push_back(result);
}

engine::Camera* WorldPointerRaycaster::eventCamera() const {
    return GetComponent<engine::Camera>();
}

bool WorldPointerRaycaster::EnsureOnMainCamera() {
    for (const engine::BaseRaycaster* raycaster : engine::BaseRaycaster::ActiveRaycasters()) {
        // A priority equal to UiSortPriority or above counts as UI and does not stop the search.
        if (raycaster->sortOrderPriority() < engine::BaseRaycaster::UiSortPriority) {
            return false;
        }
    }
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        // False has two meanings: a raycaster was already there, or there is no main camera to
        // carry one.
        return false;
    }
    camera->gameObject().AddComponent<WorldPointerRaycaster>();
    engine::Log::Info("the play scene has no 3D pointer raycaster; one is added to " +
                      camera->gameObject().name());
    return true;
}

}  // namespace app
