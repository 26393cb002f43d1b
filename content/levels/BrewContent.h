#pragma once

namespace content {

// Resource names of the brew templates; the catalogue JSON uses the same.
inline constexpr const char* CauldronTemplate = "boxes/Cauldron";

// Brew ingredients, elixir bottles, the cauldron, the potions and the brew table.
void RegisterBrewContent();

}  // namespace content
