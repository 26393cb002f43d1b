/*
 * Holds a capsule's measures and copies them, unscaled, into a LocalShape on request. The setters
 * store the value and then call ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <string>

#include "engine/core/ErrorMacros.h"

namespace engine {

CapsuleCollider::CapsuleCollider(Vector3 center, float radius, float height, int direction)
    : center_(center), radius_(radius), height_(height) {
    // Goes through the setter so a constructor argument meets the same range check; direction_
    // already holds its default of 1 at this point.
    SetDirection(direction);
}

void CapsuleCollider::SetCenter(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    // Checked before the write, as direction_ is passed on as an axis index.
    VENDEL_FAIL_COND(value < 0 || value > 2,
                     "capsule direction must be 0, 1 or 2, got " + std::to_string(value));
    direction_ = value;
    ShapeChanged();
}

detail::LocalShape CapsuleCollider::localShape() const {
    detail::LocalShape shape;
    shape.kind = detail::ShapeKind::Capsule;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    shape.direction = direction_;
    return shape;
}

}  // namespace engine
