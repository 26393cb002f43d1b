#pragma once

#include "engine/core/Ref.h"

#include <vector>

class Table;

namespace content {

// Item, box, bag, tray, table and cash-box templates and the catalogue they fill.
void RegisterItemsContent();

// One table template per order setting, indexed by the setting's value (null where none).
std::vector<engine::Ref<Table>> LoadTableTemplates();

}  // namespace content
