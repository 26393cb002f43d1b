#pragma once

#include "game/shared/ItemCategory.h"

#include "engine/json/Json.h"

/// One price row of the item shop: every item of the category costs the starting price plus the
/// increment for each item of it already bought with money. Callers multiply in 64 bits.
class ItemsCategoryPrices {
public:
    ItemsCategoryPrices() = default;
    ItemsCategoryPrices(ItemCategory category, int startingPrice, int priceIncrement)
        : _category(category), _startingPrice(startingPrice), _priceIncrement(priceIncrement) {}

    ItemCategory Category() const { return _category; }
    int StartingPrice() const { return _startingPrice; }
    int PriceIncrement() const { return _priceIncrement; }

    friend bool operator==(const ItemsCategoryPrices&, const ItemsCategoryPrices&) = default;

    VENDEL_MEMBERS(ItemsCategoryPrices, VENDEL_KEYED_MEMBER("Category", _category),
                   VENDEL_KEYED_MEMBER("StartingPrice", _startingPrice),
                   VENDEL_KEYED_MEMBER("PriceIncrement", _priceIncrement));

private:
    ItemCategory _category = ItemCategory::Fruits;
    int _startingPrice = 0;
    int _priceIncrement = 0;
};
