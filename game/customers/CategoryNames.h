#pragma once

#include "game/shared/OrdersCategory.h"

#include <string_view>

/// Player-facing names of the order categories.
class CategoryNames {
public:
    // Empty for a category without a name.
    static std::string_view GetFor(OrdersCategory category);
};
