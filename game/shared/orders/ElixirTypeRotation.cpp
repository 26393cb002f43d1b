/*
 * Draws elixirs at random while avoiding recent ones. The caller owns the list of shown elixirs,
 * and drawing does not record the result, so each draw needs a MarkShown call to count.
 */
#include "game/shared/orders/ElixirTypeRotation.h"

#include "libs/extensions/ArrayExtensions.h"

#include <algorithm>
#include <cstddef>

const std::vector<ElixirType>& ElixirTypeRotation::ElixirTypes() {
    static const std::vector<ElixirType> elixirTypes = engine::EnumTraits<ElixirType>::values();
    return elixirTypes;
}

bool ElixirTypeRotation::IsShown(const std::vector<ElixirType>& shown, ElixirType type) {
    return std::ranges::find(shown, type) != shown.end();
}

void ElixirTypeRotation::MarkShown(std::vector<ElixirType>& shown, ElixirType type) {
    shown.push_back(type);
    const std::size_t total = ElixirTypes().size();
    if (shown.size() >= total) {
        // With six elixirs the sixth mark leaves the newest three; with five, integer division
        // leaves two. The oldest become drawable again.
        const std::size_t keep = total / 2;
        shown.erase(shown.begin(), shown.end() - static_cast<std::ptrdiff_t>(keep));
    }
}

ElixirType ElixirTypeRotation::NextRandom(std::vector<ElixirType>& shown) {
    std::vector<ElixirType> candidates;
    for (const ElixirType type : ElixirTypes()) {
        if (!IsShown(shown, type)) {
            candidates.push_back(type);
        }
    }
    // Reached when the list already names every elixir, for instance one not trimmed by MarkShown.
    if (candidates.empty()) {
        shown.clear();
        candidates = ElixirTypes();
    }
    return Tovik::Extensions::ArrayExtensions::GetRandom(candidates);
}
