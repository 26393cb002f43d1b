#pragma once

#include "game/levels/sweets/SweetsLevel.h"

#include <string>

/// Sweets sorting: the ordered sweets are dragged into their boxes on the sweets table.
class SweetsSortingLevel : public SweetsLevel {
public:
    SweetsSortingLevel() = default;

    // Counts the finished part with the classic sorting parts; an abandoned part never gets here.
    void PrepareLevelToEnd() override;

protected:
    std::string TrackingName() const override { return "sweets"; }
};
