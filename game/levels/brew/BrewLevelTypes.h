#pragma once

// Resource name of the brew table's template, which the content builds.
inline constexpr const char* BrewTableTemplate = "tables/BrewTable";

// The potion-brewing setting.
void RegisterBrewLevelTypes();
