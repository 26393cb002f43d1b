#pragma once

#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

/// Screen points against rect transforms. `camera` is the one the rect is seen through, nullptr
/// for an overlay canvas, where world units are screen pixels.
namespace RectTransformUtility {

// The line through the screen point: the camera's ray, or straight along +Z from the pixel.
Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);

// Where that line meets the rect's plane; false when it runs parallel to it or, through a
// camera, meets it behind the camera.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* camera, Vector3& worldPoint);
// The same point in the rect's local space (the pivot at the origin).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* camera, Vector2& localPoint);
// Inside `rect.rect()`: minimum edges inclusive, maximum edges exclusive.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Camera* camera = nullptr);

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

}  // namespace RectTransformUtility
}  // namespace engine
