#pragma once

#include "game/levels/sweets/SweetsLevel.h"

#include <string>

/// The candy shovel: many copies of one candy go into the order's box; the HUD counts them
/// with the scales-style counter.
class CandyShovelLevel : public SweetsLevel {
public:
    CandyShovelLevel() { SetUIType(UIContainerType::Scales); }

protected:
    std::string TrackingName() const override { return "candy_shovel"; }
};
