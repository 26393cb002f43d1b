#pragma once

#include "game/levels/sorting/FoodLevel.h"

#include <string>

/// The classic sorting mini-game, and the level of every setting without a type of its own:
/// the table's generators spawn the order's items and the player sorts them into their boxes.
class OldSortingLevel : public FoodLevel {
public:
    OldSortingLevel() = default;

    // Counts the finished part in the saved progress; an abandoned part never gets here.
    void PrepareLevelToEnd() override;

protected:
    std::string TrackingName() const override { return "old_sort"; }
};
