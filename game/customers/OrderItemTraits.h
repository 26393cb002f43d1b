#pragma once

#include "game/customers/CustomersOrder.h"

#include "engine/core/Guid.h"

#include <vector>

class Item;

/// What order generation asks of one catalogue item, kept in one place so the pickers need
/// only a declaration of Item.
class OrderItemTraits {
public:
    static engine::Guid IdOf(const Item& item);
    static bool SameItem(const Item* a, const Item* b);  // by id; null equals only null

    static bool HasColorData(const Item& item);
    // The variants the data modules point at; null without the module or its data.
    static Item* HalfItemOf(const Item& item);
    static Item* SpoiledVariantOf(const Item& item);
    static bool HasSizeData(const Item& item);
    static bool IsItemsGroup(const Item& item);

    static CustomersOrder::ItemList ToList(const std::vector<Item*>& items);
};
