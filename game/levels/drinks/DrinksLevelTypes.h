#pragma once

// Resource names of the drinks family's templates; the content builds them.
inline constexpr const char* DrinksTableTemplate = "tables/DrinksTable";

// Registers the drinks and fresh level types with the level factory.
void RegisterDrinksLevelTypes();
