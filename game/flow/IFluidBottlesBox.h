#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class FluidParticleRenderer;
class FluidRendererSettings;
}  // namespace engine

/// What the controller needs of a target box that collects pourable bottles: the bottles'
/// renderers for the well-done screen, in collection order, and hiding the bottles' items.
/// The controller reaches it by a dynamic_cast of the finished part's box.
class IFluidBottlesBox {
public:
    virtual ~IFluidBottlesBox() = default;

    virtual int BottlesCount() const = 0;
    // One entry per collected bottle, in collection order; both lists have the same length.
    virtual std::vector<engine::Ref<engine::FluidParticleRenderer>> BottleRenderers() const = 0;
    virtual std::vector<engine::Ref<engine::FluidRendererSettings>> BottleRendererData() const = 0;
    // Deactivates the object of every collected bottle's item.
    virtual void DeactivateBottleItems() = 0;
};
