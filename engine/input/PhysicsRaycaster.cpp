#include "engine/input/PhysicsRaycaster.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/PhysicsQueries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// How far the ray from the near plane runs before it leaves the view through the far plane; a
// ray off the view's axis is longer than the depth between the planes.
float DistanceToFarPlane(const Camera& camera, const Ray& ray) {
    const float depth = camera.farClipPlane() - camera.nearClipPlane();
    const float along = Vector3::Dot(ray.direction, camera.transform().forward());
    if (!(along > 0.0f) || !(depth > 0.0f)) {
        return 0.0f;
    }
    return depth / along;
}

// The drag receiver of a pointer mid-drag, whose colliders never block the view.
const GameObject* DraggedBy(const PointerEventData& eventData) {
    return eventData.dragging ? eventData.pointerDrag.get() : nullptr;
}

}  // namespace

Camera* PhysicsRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

int PhysicsRaycaster::finalEventMask() const {
    const Camera* camera = eventCamera();
    return camera != nullptr ? eventMask_ & camera->cullingMask() : eventMask_;
}

void PhysicsRaycaster::SetMaxDistance(float value) {
    if (!(value >= 0.0f)) {
        Log::Warning(Format("PhysicsRaycaster '{0}': maxDistance {1} refused; {2} kept",
                            gameObject().name(), value, maxDistance_));
        return;
    }
    maxDistance_ = value;
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    const Camera* camera = eventCamera();
    Scene* scene = gameObject().scene();
    if (camera == nullptr || scene == nullptr ||
        !camera->pixelRect().Contains(eventData.position)) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0.0f});
    const float reach = std::min(maxDistance_, DistanceToFarPlane(*camera, ray));
    // Every hit, nearest first, so a dragged item in front can be passed over.
    const std::vector<RaycastHit> hits = detail::RaycastWorld(
        scene->physicsScene().handle(), ray, reach, finalEventMask(), Triggers::Collide);
    const GameObject* dragged = DraggedBy(eventData);
    for (const RaycastHit& hit : hits) {
        const GameObject* go = hit.gameObject.get();
        if (go == nullptr ||
            (dragged != nullptr && go->transform().IsChildOf(dragged->transform()))) {
            continue;
        }
        RaycastResult result;
        result.gameObject = hit.gameObject;
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.distance = hit.distance;
        result.screenPosition = eventData.position;
        out.push_back(std::move(result));
        return;
    }
}

}  // namespace engine
