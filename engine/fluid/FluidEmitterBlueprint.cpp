/*
 * Checks pool settings before storing them. The constructor goes through the same setters as later
 * callers, so an argument they refuse leaves the default in place.
 */
#include "engine/fluid/FluidEmitterBlueprint.h"

#include "engine/core/ErrorMacros.h"

namespace engine {

FluidEmitterBlueprint::FluidEmitterBlueprint() : Object("FluidEmitterBlueprint") {}

FluidEmitterBlueprint::FluidEmitterBlueprint(int capacity, float radius)
    : Object("FluidEmitterBlueprint") {
    SetCapacity(capacity);
    SetRadius(radius);
}

void FluidEmitterBlueprint::SetCapacity(int value) {
    VENDEL_FAIL_COND(value < 0, "blueprint '" + name() + "' keeps its capacity");
    capacity_ = value;
}

void FluidEmitterBlueprint::SetRadius(float value) {
    // The negated comparison refuses NaN as well.
    VENDEL_FAIL_COND(!(value > 0.0f), "blueprint '" + name() + "' keeps its radius");
    radius_ = value;
}

}  // namespace engine
