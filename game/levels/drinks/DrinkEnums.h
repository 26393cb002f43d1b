#pragma once

#include "game/items/ItemsLibraryAssets.h"

#include "engine/core/EnumTraits.h"

#include <array>

/// The cup sizes of catalogue drinks.
enum class CupSize : int {
    L = 0,
    XL = 1,
};

template <>
struct engine::EnumTable<CupSize> {
    static constexpr std::array<EnumEntry<CupSize>, 2> entries{{
        {CupSize::L, "L"},
        {CupSize::XL, "XL"},
    }};
};

/// What an order adds to a full drink.
enum class LiquidAdditionType : int {
    Ice = 0,
};
