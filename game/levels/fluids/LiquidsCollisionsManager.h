#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/fluid/FluidCollisionMaterial.h"

class Item;

/// Beside a table's generator: every item it spawns becomes solid for the liquid once a box has
/// collected it, while the player's realistic liquids are on.
class LiquidsCollisionsManager : public engine::Behaviour {
public:
    engine::FluidCollisionMaterial* FluidItemsMaterial() const { return _fluidItemsMaterial.get(); }
    void SetFluidItemsMaterial(engine::Ref<engine::FluidCollisionMaterial> value) {
        _fluidItemsMaterial = value;
    }

    void Awake() override;

private:
    void OnItemGenerated(Item& item);
    void OnItemCollected(Item& item);

    engine::Ref<engine::FluidCollisionMaterial> _fluidItemsMaterial;
};
