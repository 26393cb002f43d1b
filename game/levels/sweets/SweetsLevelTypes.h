#pragma once

// Resource names of the sweets tables' templates, which the content builds.
inline constexpr const char* SweetsTableTemplate = "tables/SweetsTable";
inline constexpr const char* CandyShovelTableTemplate = "tables/CandyShovelTable";

// Sweets sorting and the candy shovel.
void RegisterSweetsLevelTypes();
