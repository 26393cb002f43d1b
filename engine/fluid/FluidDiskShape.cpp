/*
 * Binds a disk shape and an emitter to each other. Rebinding releases the old emitter before
 * setting both ends of the new link, and waking looks for an emitter on the same object when none
 * is bound.
 */
#include "engine/fluid/FluidDiskShape.h"

#include "engine/fluid/FluidEmitter.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"

namespace engine {

FluidDiskShape::FluidDiskShape(float radius) {
    SetRadius(radius);
}

FluidDiskShape::FluidDiskShape(const FluidDiskShape& other) : Behaviour(other) {
    CopyAuthored(*this, other);
}

void FluidDiskShape::SetRadius(float value) {
    VENDEL_FAIL_COND(value < 0.0f, "disk shape keeps its radius");
    radius_ = value;
}

void FluidDiskShape::SetEmitter(FluidEmitter* emitter) {
    FluidEmitter* previous = emitter_.get();
    if (previous == emitter) {
        return;
    }
    // The old emitter may have taken another shape since, and that link must survive.
    if (previous != nullptr && previous->shape() == this) {
        previous->SetShape(nullptr);
    }
    emitter_ = emitter;
    if (emitter != nullptr) {
        emitter->SetShape(this);
    }
}

void FluidDiskShape::Awake() {
    if (emitter_.get() == nullptr) {
        SetEmitter(GetComponent<FluidEmitter>());
    }
}

}  // namespace engine
