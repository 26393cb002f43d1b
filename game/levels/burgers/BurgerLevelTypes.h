#pragma once

// Resource names of the burger tables' templates, which the content builds.
inline constexpr const char* BurgerTableTemplate = "tables/BurgerTable";
inline constexpr const char* TrashBurgerTableTemplate = "tables/TrashBurgerTable";

// The burger and horror burger settings.
void RegisterBurgerLevelTypes();
