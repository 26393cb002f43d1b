#pragma once

#include "game/levels/sorting/SortingLevelTypes.h"

#include "engine/core/Ref.h"

#include <vector>

class Table;

namespace content {

// Resource names of the templates this area registers; the catalogue JSON uses the same.
inline constexpr const char* OrderBoxTemplate = "boxes/OrderBox";
inline constexpr const char* BagTemplate = "boxes/Bag";
inline constexpr const char* OrderTrayTemplate = "boxes/OrderTray";
// The sorting family names its table; the content builds it.
inline constexpr const char* ClassicSortingTableTemplate = ::ClassicSortingTableTemplate;
// The controller loads the till under this very name.
inline constexpr const char* CashBoxTemplate = "CashBox";
// The material the catalogue gives items shown in the UI.
inline constexpr const char* ItemUiMaterial = "materials/ItemUI";

// Item, box, bag, tray, table and cash-box templates and the catalogue they fill.
void RegisterItemsContent();

// Run-time assets the catalogue names (the items' UI material). Assets die with the engine, so
// the play scene calls this each time it is built; a second call in one run changes nothing.
void RegisterItemsAssets();

// One table template per order setting, indexed by the setting's value (null where none), as
// the settings' level types name them.
std::vector<engine::Ref<Table>> LoadTableTemplates();

}  // namespace content
