#pragma once

#include "game/items/ItemsSizeBasedTable.h"

#include <optional>
#include <span>

/// A size-based table whose generators are handed out in a random order, one per ordered
/// candy, and whose spare generators spawn other candies.
class CandiesTable : public ItemsSizeBasedTable {
public:
    std::optional<Item::Category> ItemsCategory() const override { return Item::Category::Candies; }
    // Each ordered kind spawns the larger of its ordered and its size-based count, so that an
    // order that wants more copies than the size class gives can still be finished. The trash
    // count plays no part.
    void InitGenerators(std::span<const engine::Ref<Item>> targetItems, int trashCount) override;
};
