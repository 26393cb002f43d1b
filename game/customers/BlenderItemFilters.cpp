/*
 * Finds a coloured item for the blender, looking at the half item only when the item itself has no
 * colour data.
 */
#include "game/customers/BlenderItemFilters.h"

#include "game/customers/OrderItemTraits.h"

Item* BlenderItemFilters::TryGetItemForBlender(Item& item) {
    if (OrderItemTraits::HasColorData(item)) {
        return &item;
    }
    Item* half = OrderItemTraits::HalfItemOf(item);
    if (half != nullptr && OrderItemTraits::HasColorData(*half)) {
        return half;
    }
    return nullptr;
}
