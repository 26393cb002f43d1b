#pragma once

// One solver step over plain data: the solver gathers its actors' particles and the collider
// shapes, all in its own space, and this moves them and finds the contacts.

#include <vector>

#include "engine/fluid/FluidSolver.h"
#include "engine/fluid/detail/FluidParticle.h"
#include "engine/fluid/detail/FluidShapes.h"

#include "engine/core/Vector3.h"

namespace engine::detail {

/// A living particle taking part in the step.
struct FluidStepParticle {
    FluidParticle* particle = nullptr;  // a slot of its emitter's pool
    float radius = 0.0f;
    int solverIndex = -1;
};

/// Everything one step works on, gathered by the solver.
struct FluidStepInput {
    std::vector<FluidStepParticle> particles;  // by solver index
    std::vector<FluidShape> shapes;            // by collider index
    Vector3 gravity;                           // in solver space
    const FluidSolver::Parameters* parameters = nullptr;
};

// Moves the particles through one step of `dt` (with damping 1 they only lose their velocity)
// and returns the contacts where they end up.
std::vector<FluidContact> StepFluid(const FluidStepInput& input, float dt);

}  // namespace engine::detail
