#pragma once

// Resource name of the classic sorting table's template, which the content builds.
inline constexpr const char* ClassicSortingTableTemplate = "tables/ClassicSortingTable";
inline constexpr const char* SortingTableTemplate = "tables/SortingTable";

// The classic sorting settings, classic sorting as the fallback of every setting without a
// level type of its own, and sorting with the magnet.
void RegisterSortingLevelTypes();
