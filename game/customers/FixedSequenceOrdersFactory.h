#pragma once

#include "game/customers/RandomCustomersOrderFactory.h"

/// Orders that follow the unlock sequence: each category owns a window of consecutive levels
/// and fills it alone; past the sequence the random draw decides.
class FixedSequenceOrdersFactory : public RandomCustomersOrderFactory {
public:
    using RandomCustomersOrderFactory::RandomCustomersOrderFactory;

    // Unlocks every category whose window starts at or before the completed common levels.
    static void UnlockPreviousCategories();
    static void UnlockPreviousCategories(CustomersOrderFactoryContext& context);

protected:
    RowList GetOrdersCategories(int count) override;

private:
    // The sum of the windows, counted once.
    int _totalPresets = -1;
};
