#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(Vector3 center, float radius);
    SphereCollider(const SphereCollider& other) = default;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    float radius() const { return radius_; }
    void SetRadius(float value);

    detail::LocalShape localShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
