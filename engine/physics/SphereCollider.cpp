/*
 * Stores a sphere's centre and radius unscaled and copies them into a LocalShape on request; both
 * setters store first and then call ShapeChanged(), even for an equal value.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

SphereCollider::SphereCollider(Vector3 center, float radius) : center_(center), radius_(radius) {}

void SphereCollider::SetCenter(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radius_ = value;
    ShapeChanged();
}

detail::LocalShape SphereCollider::localShape() const {
    detail::LocalShape shape;
    shape.kind = detail::ShapeKind::Sphere;
    shape.center = center_;
    shape.radius = radius_;
    return shape;
}

}  // namespace engine
