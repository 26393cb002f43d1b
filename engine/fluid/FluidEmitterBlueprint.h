#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

/// An emitter's particle pool as an asset: how many particles it holds and how big each is.
/// Emitters size their pools from it when they next emit or step.
class FluidEmitterBlueprint : public Object {
public:
    FluidEmitterBlueprint();
    FluidEmitterBlueprint(int capacity, float radius);

    int capacity() const { return capacity_; }
    void SetCapacity(int value);  // a negative capacity is refused with an error
    // World units; a radius of 0 or less is refused with an error.
    float radius() const { return radius_; }
    void SetRadius(float value);

private:
    int capacity_ = 1000;
    float radius_ = 0.05f;
};

}  // namespace engine
