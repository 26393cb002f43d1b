#pragma once

#include "game/shared/LevelEnums.h"

#include <vector>

/// The elixir rotation over the saved list of shown elixirs.
class ElixirTypeHelper {
public:
    // Every elixir in declaration order.
    static const std::vector<ElixirType>& ElixirTypes();

    static bool IsElixirShown(ElixirType type);
    // Once the list holds as many entries as there are elixirs, only the newest half stays.
    static void MarkElixirShown(ElixirType type);
    // A random elixir not yet shown; the list restarts when every elixir was shown.
    static ElixirType GetNextRandomElixir();
};
