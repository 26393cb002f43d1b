/*
 * Wraps the items library in null-tolerant lookups, so callers get an empty result instead of
 * having to test for the library themselves. The library queries fetch the instance anew on each
 * call and keep nothing in between. SpoiledVariantOf and ContainsId need no library: they work on
 * the items passed in.
 */
#include "game/customers/MenuComposerCatalogue.h"

#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/SpoiledItemDataModule.h"

#include <algorithm>

namespace menu_composer_catalogue {

Item* GetItem(const engine::Guid& id) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    return library != nullptr ? library->GetItem(id) : nullptr;
}

bool IsItemExist(const engine::Guid& id) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    return library != nullptr && library->IsItemExist(id);
}

ItemCategory GetCategoryFor(const engine::Guid& id) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    return library != nullptr ? library->GetCategoryFor(id) : ItemCategory::None;
}

std::vector<Item*> GetItems(ItemCategory category) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    if (library == nullptr) {
        return {};
    }
    // The library's pointer may be null; the list is copied, so a caller can reorder or trim it
    // without touching the catalogue.
    const std::vector<Item*>* items = library->GetItems(category);
    return items != nullptr ? *items : std::vector<Item*>{};
}

std::vector<Item*> GetAllItems(ItemCategory category) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    return library != nullptr ? library->GetAllItems(category) : std::vector<Item*>{};
}

Item* SpoiledVariantOf(const Item& item) {
    // The module may be absent or may hold no item; both come back as null.
    const SpoiledItemDataModule* spoiled = item.TryGetModule<SpoiledItemDataModule>();
    return spoiled != nullptr ? spoiled->Data().get() : nullptr;
}

bool ContainsId(const std::vector<Item*>& items, const engine::Guid& id) {
    return std::ranges::any_of(
        items, [&](const Item* item) { return item != nullptr && item->Id() == id; });
}

}  // namespace menu_composer_catalogue
