#pragma once

#include "game/items/SeparatedGeneratorsTable.h"

/// A separated table that spawns the same authored number of copies of any item.
class ConstantItemsCountTable : public SeparatedGeneratorsTable {
public:
    int GenerationItemsCount() const { return _generationItemsCount; }
    void SetGenerationItemsCount(int count) { _generationItemsCount = count; }

    int GenerationItemsCountFor(const Item* item) const override;

private:
    int _generationItemsCount = 1;
};
