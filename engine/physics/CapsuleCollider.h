#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one local axis (0 x, 1 y, 2 z); height runs end to end.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(Vector3 center, float radius, float height, int direction = 1);
    CapsuleCollider(const CapsuleCollider& other) = default;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int direction() const { return direction_; }
    void SetDirection(int value);

    detail::LocalShape localShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
