/*
 * Answers yes-or-no and variant questions about an item by looking at the data modules attached to
 * it. A Has or Is query tests only that the module exists, while the variant getters also follow
 * the module's reference, so a module with an empty reference still gives null. Nothing here is
 * stored.
 */
#include "game/customers/OrderItemTraits.h"

#include "game/items/ColorDataModule.h"
#include "game/items/HalfItemDataModule.h"
#include "game/items/Item.h"
#include "game/items/ItemsGroup.h"
#include "game/items/SizeDataModule.h"
#include "game/items/SpoiledItemDataModule.h"

engine::Guid OrderItemTraits::IdOf(const Item& item) {
    return item.Id();
}

bool OrderItemTraits::SameItem(const Item* a, const Item* b) {
    return Item::Comparer.Equals(a, b);
}

bool OrderItemTraits::HasColorData(const Item& item) {
    return item.IsModuleExists<ColorDataModule>();
}

Item* OrderItemTraits::HalfItemOf(const Item& item) {
    const auto* module = item.TryGetModule<HalfItemDataModule>();
    return module != nullptr ? module->Data().get() : nullptr;
}

Item* OrderItemTraits::SpoiledVariantOf(const Item& item) {
    const auto* module = item.TryGetModule<SpoiledItemDataModule>();
    return module != nullptr ? module->Data().get() : nullptr;
}

bool OrderItemTraits::HasSizeData(const Item& item) {
    return item.IsModuleExists<SizeDataModule>();
}

bool OrderItemTraits::IsItemsGroup(const Item& item) {
    return item.IsModuleExists<ItemsGroup>();
}

CustomersOrder::ItemList OrderItemTraits::ToList(const std::vector<Item*>& items) {
    CustomersOrder::ItemList list;
    list.reserve(items.size());
    for (Item* item : items) {
        // Nulls are dropped, so the list can be shorter than the input; order and repeats are
        // kept.
        if (item != nullptr) {
            list.emplace_back(item);
        }
    }
    return list;
}
