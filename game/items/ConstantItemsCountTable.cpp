/*
 * Answers with one stored count whichever item is asked about, null included.
 */
#include "game/items/ConstantItemsCountTable.h"

int ConstantItemsCountTable::GenerationItemsCountFor(const Item* /*item*/) const {
    return _generationItemsCount;
}
