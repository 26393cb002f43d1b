#pragma once

#include "game/items/ItemDataModule.h"

/// The size class of an item.
enum class ItemSizeClass : int {
    Tiny = -1,
    Small = 0,
    Default = 1,
    Big = 2,
    Huge = 3,
};

/// The size class of an item, read by size-based tables and the mini-games.
class SizeDataModule : public ItemDataModule<ItemSizeClass> {
public:
    using ItemSize = ItemSizeClass;
};
