/*
 * Holds the id lists behind the accessors and walks the updaters in the fixed fluid phase. Each
 * run first drops ids that no longer resolve, then steps the rest in list order.
 */
#include "engine/fluid/detail/FluidRegistry.h"

#include "engine/fluid/FluidUpdater.h"

#include "engine/core/Engine.h"

namespace engine::detail {
namespace {

/// The facility's state, cleared at engine shutdown.
struct FluidLists {
    std::vector<InstanceId> colliders;
    std::vector<InstanceId> updaters;
};

FluidLists& Lists() {
    static FluidLists lists;
    return lists;
}

// Its address, not its value, identifies the system to EnsureSystem.
const int SystemKey = 0;

void StepUpdaters() {
    std::vector<InstanceId>& updaters = Lists().updaters;
    std::erase_if(updaters, [](InstanceId id) { return LookupLive(id) == nullptr; });
    // A collision handler may add updaters: walk a copy.
    const std::vector<InstanceId> snapshot = updaters;
    for (const InstanceId id : snapshot) {
        // Looked up again because a handler run by an earlier updater may have destroyed this one
        // since the snapshot.
        if (auto* updater = static_cast<FluidUpdater*>(LookupLive(id))) {
            updater->StepSolvers();
        }
    }
}

}  // namespace

void EnsureFluidSystem() {
    EnsureSystem(&SystemKey, Phase::FixedFluids, &StepUpdaters, [] { Lists() = FluidLists{}; });
}

std::vector<InstanceId>& FluidColliderIds() {
    return Lists().colliders;
}
std::vector<InstanceId>& FluidUpdaterIds() {
    return Lists().updaters;
}

}  // namespace engine::detail
