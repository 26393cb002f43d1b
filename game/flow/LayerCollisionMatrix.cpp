#include "game/flow/LayerCollisionMatrix.h"

#include "game/shared/Layers.h"

#include "engine/physics/Physics.h"

#include <array>

namespace {

constexpr int LayerCount = 32;

constexpr std::array<LayerCollisionMatrix::Pair, 1> TargetedPairs{{
    // A collected item is sucked into its box, which may stand at a view edge, and later
    // travels in the box to the customer: the invisible walls must not catch it on the way.
    {Layers::RoomWalls, Layers::CollectedItems},
}};

// Layers whose colliders exist for touches and rays only.
constexpr std::array<int, 2> QueryOnlyLayers{
    // The full-screen drag trigger sits 10 units in front of the camera while an item is
    // taken: it must never push items, walls or boxes.
    Layers::IgnorePhysics,
    // Surfaces for the ground raycast of the table insects; items pass through them.
    Layers::RaycasterOnly,
};

constexpr auto BuildPairs() {
    std::array<LayerCollisionMatrix::Pair,
               TargetedPairs.size() + QueryOnlyLayers.size() * LayerCount>
        pairs{};
    std::size_t next = 0;
    for (const auto& pair : TargetedPairs) {
        pairs[next++] = pair;
    }
    for (const int layer : QueryOnlyLayers) {
        for (int other = 0; other < LayerCount; ++other) {
            pairs[next++] = {layer, other};
        }
    }
    return pairs;
}

constexpr auto AllPairs = BuildPairs();

}  // namespace

void LayerCollisionMatrix::Apply() {
    for (const Pair& pair : AllPairs) {
        engine::Physics::IgnoreLayerCollision(pair.a, pair.b, true);
    }
}

std::span<const LayerCollisionMatrix::Pair> LayerCollisionMatrix::IgnoredPairs() {
    return AllPairs;
}
