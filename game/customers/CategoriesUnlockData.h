#pragma once

#include "game/shared/OrdersCategory.h"

#include "engine/json/Json.h"

#include <vector>

/// One step of the category unlock order: the category and the completed levels that fill its
/// unlock progress (in the fixed-sequence mode also the length of its window of levels).
class CategoriesUnlockData {
public:
    CategoriesUnlockData() = default;
    CategoriesUnlockData(OrdersCategory category, int levels)
        : _category(category), _levels(levels) {}

    OrdersCategory Category() const { return _category; }
    int Levels() const { return _levels; }

    friend bool operator==(const CategoriesUnlockData&, const CategoriesUnlockData&) = default;

    VENDEL_MEMBERS(CategoriesUnlockData, VENDEL_KEYED_MEMBER("Category", _category),
                   VENDEL_KEYED_MEMBER("Levels", _levels));

private:
    OrdersCategory _category = OrdersCategory::Burger;
    int _levels = 0;
};

/// The order in which categories unlock.
using OrdersCategoriesUnlockSequence = std::vector<CategoriesUnlockData>;

/// The categories VIP orders rotate through.
using VipOrdersCategoriesSequence = std::vector<OrdersCategory>;
