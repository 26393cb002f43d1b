#pragma once

#include "game/items/TargetBox.h"

#include "engine/core/Ref.h"

#include <vector>

class FluidBottleModule;

/// A target box that also remembers the pourable bottles it received, so the well-done screen
/// can film their liquid.
class FluidTargetBox : public TargetBox {
public:
    static constexpr std::size_t InitialBottles = 2;

    FluidTargetBox() { _bottles.reserve(InitialBottles); }

    void OnItemCollected(::Item& collectedItem) override;
    // The fluid renderers of the collected bottles; their items' objects are deactivated.
    BottleFluids TakeBottleFluids() override;

    std::vector<FluidBottleModule*> Bottles() const;

protected:
    void OnCloned() override;

private:
    std::vector<engine::Ref<FluidBottleModule>> _bottles;
};
