#pragma once

namespace content {

// Resource name of the drinks order tray; the catalogue JSON uses the same.
inline constexpr const char* DrinksTrayTemplate = "boxes/DrinksTray";

// Registers the catalogue drinks, the drinks tray and the drinks table.
void RegisterDrinksTemplates();

}  // namespace content
