/*
 * Builds the concrete order factories behind ICustomersOrderFactory, so a caller needs only the
 * header and not the three factory classes.
 */
#include "game/flow/GameSettingsFactories.h"

#include "game/customers/FixedSequenceOrdersFactory.h"
#include "game/customers/RandomCustomersOrderFactory.h"
#include "game/customers/VipCustomersOrderFactory.h"

// Each call makes a new factory, owned by the caller.
std::unique_ptr<ICustomersOrderFactory> MakeGameRandomOrdersFactory(
    const RandomOrdersCategoryList& categories, bool fixedSequence) {
    if (fixedSequence) {
        return std::make_unique<FixedSequenceOrdersFactory>(categories);
    }
    return std::make_unique<RandomCustomersOrderFactory>(categories);
}

std::unique_ptr<ICustomersOrderFactory> MakeGameVipOrdersFactory(
    const RandomOrdersCategoryList& categories) {
    return std::make_unique<VipCustomersOrderFactory>(categories);
}
