#pragma once

namespace content {

// Resource names of the burger templates; the catalogue JSON uses the same.
inline constexpr const char* BurgerPlateTemplate = "boxes/BurgerPlate";
inline constexpr const char* TrashBurgerPlateTemplate = "boxes/TrashBurgerPlate";

// Burger and horror burger parts, tops, sauces, plates and tables.
void RegisterBurgerContent();

}  // namespace content
