#pragma once

#include <tuple>
#include <vector>

#include "engine/core/AuthoredFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class FluidSolver;

/// Steps its solvers, in list order, inside each fixed step after the physics step. Updaters
/// run in creation order; only enabled updaters on active objects step, and only the enabled
/// solvers on active objects among theirs.
class FluidUpdater : public Behaviour {
public:
    FluidUpdater();
    explicit FluidUpdater(const std::vector<FluidSolver*>& solvers);
    FluidUpdater(const FluidUpdater& other);
    ~FluidUpdater() override;

    // The live solvers of the list.
    std::vector<FluidSolver*> solvers() const;
    void SetSolvers(const std::vector<FluidSolver*>& solvers);
    void AddSolver(FluidSolver& solver);

    // One step of the fixed delta for each listed solver; the fluid phase calls this.
    void StepSolvers();

private:
    void Register();

    // Authored
    std::vector<Ref<FluidSolver>> solvers_;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<FluidUpdater>(&FluidUpdater::solvers_);
    }
};

}  // namespace engine
