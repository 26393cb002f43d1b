/*
 * Keeps friction within 0..1 by sending the constructor's value through the clamping setter too,
 * so 1.7 is stored as 1.
 */
#include "engine/fluid/FluidCollisionMaterial.h"

#include <algorithm>

namespace engine {

FluidCollisionMaterial::FluidCollisionMaterial(float dynamicFriction)
    : Object("FluidCollisionMaterial") {
    SetDynamicFriction(dynamicFriction);
}

void FluidCollisionMaterial::SetDynamicFriction(float value) {
    dynamicFriction_ = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
