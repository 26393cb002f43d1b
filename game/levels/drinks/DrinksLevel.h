/*
 * Uses the shared liquids level and sets just the tracking name.
 */
#pragma once

#include "game/levels/drinks/LiquidsLevel.h"

/// The drinks part.
class DrinksLevel : public LiquidsLevel {
protected:
    std::string TrackingName() const override { return "drinks"; }
};
