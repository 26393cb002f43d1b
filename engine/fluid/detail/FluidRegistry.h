#pragma once

// The fluid facility's global lists: every fluid collider by its world index and every updater,
// both as plain ids (a clone remaps the Refs copied while it is made, and these lists grow
// exactly then).

#include <vector>

#include "engine/core/Object.h"

namespace engine::detail {

// Plugs the updaters into each fixed step and clears these lists at engine shutdown.
void EnsureFluidSystem();

// Index i holds the collider given index i, or 0 once it is freed; indices are never reused.
std::vector<InstanceId>& FluidColliderIds();
// Creation order.
std::vector<InstanceId>& FluidUpdaterIds();

}  // namespace engine::detail
