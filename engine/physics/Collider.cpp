/*
 * Connects a collider component to the physics state and answers queries on its shape. Enabling
 * registers it, and disabling or destroying it unregisters it. The queries build a fresh world
 * shape from the subtype's localShape and the current transform each time, so they follow the
 * object without a physics step.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/physics/detail/ShapeGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Collider::~Collider() {
    detail::UnregisterCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) {
        return;
    }
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetSharedMaterial(PhysicMaterial* material) {
    sharedMaterial_ = material;
}

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the collider's own object and climbs. A disabled body does not end the search, so
    // an enabled one on the grandparent is found past a disabled one on the parent.
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        if (body != nullptr && body->enabled()) {
            return body;
        }
    }
    return nullptr;
}

detail::WorldShape Collider::worldShape() const {
    const Transform& t = transform();
    // Scale goes in first, along the shape's local axes, before position and rotation place it in
    // the world.
    return detail::PlaceShape(detail::ScaleShape(localShape(), t.lossyScale()), t.position(),
                              t.rotation());
}

Bounds Collider::bounds() const {
    return detail::ShapeBounds(worldShape());
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // A zero direction points nowhere and cannot hit, so it is turned away before the shape is
    // built.
    if (!isActiveAndEnabled() || ray.direction.sqrMagnitude() == 0.0f) {
        return std::nullopt;
    }
    const std::optional<detail::ShapeHit> hit =
        detail::RaycastShape(worldShape(), ray.origin, ray.direction, maxDistance);
    if (!hit) {
        return std::nullopt;
    }
    RaycastHit result;
    // A Ref names the collider by id, whichever way it was reached.
    result.collider = Ref<Collider>(static_cast<Collider*>(detail::LookupLive(instanceId())));
    result.rigidbody = Ref<Rigidbody>(attachedRigidbody());
    result.gameObject = Ref<GameObject>(gameObject());
    result.point = hit->point;
    result.normal = hit->normal;
    result.distance = hit->distance;
    return result;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    return detail::ClosestPointOnShape(worldShape(), position);
}

void Collider::OnEnable() {
    detail::RegisterCollider(*this);
}

void Collider::OnDisable() {
    detail::UnregisterCollider(*this);
}

void Collider::ShapeChanged() {
    // Only marks the structure as changed, so several setters in a row do no rebuilding here.
    detail::MarkStructureDirty();
}

}  // namespace engine
