#pragma once

#include "game/items/ItemsGeneratorDistribution.h"

#include "engine/core/Vector3.h"

/// Spreads new items uniformly over a box of half-extents around the object, in world axes.
class ItemsGeneratorSquareDistribution : public ItemsGeneratorDistribution {
public:
    engine::Vector3 DistributionExtents() const { return _distributionExtents; }
    void SetDistributionExtents(engine::Vector3 value) { _distributionExtents = value; }

    // Three draws, x then y then z, each with both ends reachable.
    engine::Vector3 GetPosition() override;

private:
    engine::Vector3 _distributionExtents{};
};
