#pragma once

#include "game/shared/LevelEnums.h"

#include <vector>

/// The elixir rotation over a list of shown elixirs (oldest first), so the same elixir does not
/// come back soon.
class ElixirTypeRotation {
public:
    // Every elixir in declaration order.
    static const std::vector<ElixirType>& ElixirTypes();

    static bool IsShown(const std::vector<ElixirType>& shown, ElixirType type);
    // Appends; once the list holds as many entries as there are elixirs, only the newest half
    // stays.
    static void MarkShown(std::vector<ElixirType>& shown, ElixirType type);
    // One draw among the elixirs not shown; when all were shown the list restarts empty first.
    static ElixirType NextRandom(std::vector<ElixirType>& shown);
};
