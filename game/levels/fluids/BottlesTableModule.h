#pragma once

#include "game/levels/fluids/BottleModule.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class TakeDropAction;

namespace engine {
class Transform;
}  // namespace engine

/// The bottle slots of a table and the place the box takes while they pour; one bottle is in
/// hand at a time.
class BottlesTableModule : public engine::Behaviour {
public:
    using Placements = std::vector<engine::Ref<engine::Transform>>;

    // Authored set-up
    engine::Transform* TargetOrderPlacement() const { return _targetOrderPlacement.get(); }
    void SetTargetOrderPlacement(engine::Ref<engine::Transform> value) {
        _targetOrderPlacement = value;
    }
    const Placements& BottlePlacements() const { return _bottlePlacements; }
    void SetBottlePlacements(Placements value) { _bottlePlacements = std::move(value); }

    // A copy of the bottle in slot `idx`, aiming at the order placement; null past the slots.
    BottleModule* InstantiateBottleTo(const BottleModule& source, int idx);
    BottleModule* ActiveBottle() const { return _activeBottle.get(); }

protected:
    void OnCloned() override;

private:
    void OnBottleTook(TakeDropAction& bottle);
    void OnBottleDropped(TakeDropAction& bottle);

    engine::Ref<engine::Transform> _targetOrderPlacement;
    Placements _bottlePlacements;

    // Run-time state
    engine::Ref<BottleModule> _activeBottle;
};
