/*
 * Enters each updater's id in the fluid registry at construction, then steps its listed solvers
 * whenever StepSolvers is called. The list holds Refs that are resolved afresh per call, so a
 * solver that is gone is skipped while its entry stays in the list.
 */
#include "engine/fluid/FluidUpdater.h"

#include <exception>

#include "engine/fluid/FluidSolver.h"
#include "engine/fluid/detail/FluidRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/time/Time.h"

namespace engine {

FluidUpdater::FluidUpdater() {
    Register();
}

FluidUpdater::FluidUpdater(const std::vector<FluidSolver*>& solvers) {
    Register();
    SetSolvers(solvers);
}

FluidUpdater::FluidUpdater(const FluidUpdater& other) : Behaviour(other) {
    CopyAuthored(*this, other);
    // The registry entry is not an authored field, so the copy enters its own id; without this it
    // would carry the solvers but never be stepped.
    Register();
}

FluidUpdater::~FluidUpdater() = default;

void FluidUpdater::Register() {
    detail::EnsureFluidSystem();
    // The destructor needs no matching removal, because StepUpdaters erases ids that no longer
    // resolve.
    detail::FluidUpdaterIds().push_back(instanceId());
}

std::vector<FluidSolver*> FluidUpdater::solvers() const {
    std::vector<FluidSolver*> live;
    for (const Ref<FluidSolver>& solver : solvers_) {
        if (FluidSolver* s = solver.get()) {
            live.push_back(s);
        }
    }
    return live;
}

void FluidUpdater::SetSolvers(const std::vector<FluidSolver*>& solvers) {
    solvers_.assign(solvers.begin(), solvers.end());
}

void FluidUpdater::AddSolver(FluidSolver& solver) {
    solvers_.emplace_back(solver);
}

void FluidUpdater::StepSolvers() {
    if (!isActiveAndEnabled() || !detail::IsInWorld(gameObject())) {
        return;
    }
    // Inside a fixed step the delta reads the fixed delta.
    const float dt = Time::deltaTime();
    // solvers() returns a fresh vector, so a solver added by a collision handler waits for the
    // next call.
    for (FluidSolver* solver : solvers()) {
        if (!solver->isActiveAndEnabled() || !detail::IsInWorld(solver->gameObject())) {
            continue;
        }
        // A throwing collision handler costs its own solver this step, not the others.
        try {
            solver->Step(dt);
        } catch (const std::exception& error) {
            Log::Exception(error, "fluid solver on '" + solver->gameObject().name() + "'");
        }
    }
}

}  // namespace engine
