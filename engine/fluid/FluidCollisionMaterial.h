#pragma once

#include "engine/core/Object.h"

namespace engine {

/// How liquid slides on a fluid collider: the share of its sliding motion lost per step while
/// touching (0 slides freely, 1 sticks).
class FluidCollisionMaterial : public Object {
public:
    FluidCollisionMaterial() : Object("FluidCollisionMaterial") {}
    explicit FluidCollisionMaterial(float dynamicFriction);

    float dynamicFriction() const { return dynamicFriction_; }
    void SetDynamicFriction(float value);  // clamped to 0..1

private:
    float dynamicFriction_ = 0.3f;
};

}  // namespace engine
