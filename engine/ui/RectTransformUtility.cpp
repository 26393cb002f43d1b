/*
 * Converts screen points to points on a rect's plane, and world points to screen points. The rect
 * tests build on one another: a ray from the screen point, its hit on the plane in world space,
 * that hit in local space, then the check against rect(). A failure is passed up as false with the
 * out parameter left untouched.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

#include "engine/core/Plane.h"
#include "engine/render/Camera.h"

namespace engine::RectTransformUtility {

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera != nullptr) {
        return camera->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0.0f});
    }
    return Ray(Vector3{screenPoint.x, screenPoint.y, 0.0f}, Vector3::forward());
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* camera, Vector3& worldPoint) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    // The plane goes through the rect's position and has no bounds, so points beside the rectangle
    // succeed too.
    const Plane plane(rect.rotation() * Vector3::back(), rect.position());
    float enter = 0.0f;
    if (plane.Raycast(ray, enter)) {
        worldPoint = ray.GetPoint(enter);
        return true;
    }
    // Without a camera the pixel's line runs both ways: overlay content may sit at any depth.
    if (camera != nullptr || Vector3::Dot(plane.normal, ray.direction) == 0.0f) {
        return false;
    }
    // This relies on Raycast() leaving the signed distance in `enter` for a plane behind the
    // start. An unrotated rect at z = -5 gives -5, and the point lands on it.
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

}  // namespace engine::RectTransformUtility
