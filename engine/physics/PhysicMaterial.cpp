/*
 * Guards a material's friction and bounce values and mixes those of two touching surfaces. Combine
 * picks one mode for the pair through Strength, then applies it to both values.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Ranks the modes so that a pair with different ones has a clear winner. No two modes share a
// rank, so the result does not depend on the order of the surfaces.
int Strength(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}

}  // namespace

void PhysicMaterial::SetDynamicFriction(float value) {
    VENDEL_FAIL_COND(value < 0.0f, "physic material '" + name() + "': friction below 0");
    dynamicFriction_ = value;
}

void PhysicMaterial::SetStaticFriction(float value) {
    VENDEL_FAIL_COND(value < 0.0f, "physic material '" + name() + "': friction below 0");
    staticFriction_ = value;
}

void PhysicMaterial::SetBounciness(float value) {
    // Out-of-range bounciness is pulled to the nearest end, so 1.5 becomes 1, while friction has
    // only a lower bound.
    bounciness_ = Mathf::Clamp(value, 0.0f, 1.0f);
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b,
                              PhysicMaterialCombine modeB) {
    // For 0.2 with Average against 0.6 with Multiply, Multiply wins and gives 0.12; against
    // Maximum the result would be 0.6.
    const PhysicMaterialCombine mode = Strength(modeA) >= Strength(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return Mathf::Min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return Mathf::Max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace engine
