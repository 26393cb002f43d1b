#pragma once

#include "game/customers/ICustomersOrderFactory.h"
#include "game/customers/RandomOrdersCategory.h"

#include <memory>

// The game's own order factories over the authored order categories: the fixed-sequence or the
// random one, and the VIP one.
std::unique_ptr<ICustomersOrderFactory> MakeGameRandomOrdersFactory(
    const RandomOrdersCategoryList& categories, bool fixedSequence);
std::unique_ptr<ICustomersOrderFactory> MakeGameVipOrdersFactory(
    const RandomOrdersCategoryList& categories);
