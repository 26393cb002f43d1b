/*
 * Works out the clip area in canvas space and turns away pointer positions outside the rect. Both
 * read the RectTransform on the same object, which Awake() asks for, and both cope without one:
 * the clip area is then zero, while hits pass.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/detail/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {

RectTransform* RectMask2D::rectTransform() const {
    return detail::RectOf(gameObject());
}

Rect RectMask2D::canvasRect() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return Rect::zero();
    }
    const Canvas* canvas = detail::NearestCanvas(gameObject());
    const Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    // Without a canvas the corners stay in world space.
    const Transform* space = root != nullptr ? &root->transform() : nullptr;
    // Inverted infinities let the first corner set both ends. A rotated rect yields its bounding
    // box: a 100x100 square turned 45 degrees gives about 141x141.
    Vector2 low{Mathf::Infinity, Mathf::Infinity};
    Vector2 high{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& corner : rect->GetWorldCorners()) {
        const Vector3 p = space != nullptr ? space->InverseTransformPoint(corner) : corner;
        low = Vector2::Min(low, {p.x, p.y});
        high = Vector2::Max(high, {p.x, p.y});
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
    const RectTransform* rect = rectTransform();
    return rect == nullptr ||
           RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

void RectMask2D::Awake() {
    detail::EnsureRectTransform(gameObject());
}

}  // namespace engine
