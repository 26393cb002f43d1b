#pragma once

// Resource name of the classic sorting table's template, which the content builds.
inline constexpr const char* ClassicSortingTableTemplate = "tables/ClassicSortingTable";

// The classic sorting settings, and classic sorting as the fallback of every setting without a
// level type of its own.
void RegisterSortingLevelTypes();
