#pragma once

// Resource names of the juice family's templates; the content builds them.
inline constexpr const char* JuiceTableTemplate = "tables/JuiceTable";

// Registers the juice level type with the level factory.
void RegisterJuiceLevelTypes();
