#pragma once

#include "game/shared/ItemCategory.h"

#include "engine/core/Guid.h"

#include <vector>

class Item;

// The catalogue as the menu composers read it: a missing catalogue or entry is an empty list, an
// unknown id a null item or the None category.
namespace menu_composer_catalogue {

Item* GetItem(const engine::Guid& id);
bool IsItemExist(const engine::Guid& id);
ItemCategory GetCategoryFor(const engine::Guid& id);
// The item list of the category's first entry.
std::vector<Item*> GetItems(ItemCategory category);
// The items of every entry of the category, owned or not.
std::vector<Item*> GetAllItems(ItemCategory category);
// The spoiled variant's template, or null.
Item* SpoiledVariantOf(const Item& item);
bool ContainsId(const std::vector<Item*>& items, const engine::Guid& id);

}  // namespace menu_composer_catalogue
