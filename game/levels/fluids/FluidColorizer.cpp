/*
 * Caches the fluid collider found on its own object when it awakes.
 */
#include "game/levels/fluids/FluidColorizer.h"

#include "engine/core/GameObject.h"

void FluidColorizer::Awake() {
    fluidCollider_ = gameObject().GetComponent<engine::FluidCollider>();
}
