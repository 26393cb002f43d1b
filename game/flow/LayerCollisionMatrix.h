#pragma once

#include <span>

/// The physics layer pairs that never touch. Queries still see every layer, so the pairs only
/// keep contacts and triggers apart.
class LayerCollisionMatrix {
public:
    struct Pair {
        int a = 0;
        int b = 0;
    };

    LayerCollisionMatrix() = delete;

    // Switches every pair below off; the game controller calls it once before the first table.
    static void Apply();
    // The pairs Apply switches off.
    static std::span<const Pair> IgnoredPairs();
};
