/*
 * Picks how many copies of an item to generate by reading the size class from its size module and
 * mapping it to one of five configurable counts, with the default count covering a null item or a
 * missing module.
 */
#include "game/items/ItemsSizeBasedTable.h"

#include "game/items/Item.h"
#include "game/items/SizeDataModule.h"

#include "engine/core/GameObject.h"

int ItemsSizeBasedTable::GenerationItemsCountFor(const Item* item) const {
    if (item == nullptr) {
        return _defaultSizeCount;
    }
    // Templates never wake, so their modules are found as components, not through the registry.
    const SizeDataModule* size = item->gameObject().GetComponentInChildren<SizeDataModule>(true);
    if (size == nullptr) {
        return _defaultSizeCount;
    }
    switch (size->Data()) {
        case ItemSizeClass::Tiny:
            return _tinySizeCount;
        case ItemSizeClass::Small:
            return _smallSizeCount;
        case ItemSizeClass::Big:
            return _bigSizeCount;
        case ItemSizeClass::Huge:
            return _hugeSizeCount;
        // Leaves the switch for the shared return below, which also catches a value outside the
        // listed classes. With the initial counts, Tiny gives 5 and Default gives 3.
        case ItemSizeClass::Default:
            break;
    }
    return _defaultSizeCount;
}
