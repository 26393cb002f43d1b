#pragma once

#include "game/items/BreakBaseAction.h"

/// Breaks the item into one physics piece per triangle of its mesh; the item itself goes.
class BreakTrianglesAction : public BreakBaseAction {
public:
    bool Break() override;
};
