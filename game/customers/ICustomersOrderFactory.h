#pragma once

#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomersOrder.h"
#include "game/shared/OrdersCategory.h"

/// What the settings ask of an order factory: a level's order, a cached part's missing items,
/// and orders of one category for the developer panel.
class ICustomersOrderFactory {
public:
    virtual ~ICustomersOrderFactory() = default;

    // `level` is not used: the saved progress decides.
    virtual ComplexOrder CreateComplexOrder(int level) = 0;
    // One part without target items; additional items and data as the setting gives.
    virtual ComplexOrder CreateFakeOrder(OrdersCategory category) = 0;
    // New target items and additional data; the part's additional items stay.
    virtual void AlterItemsInOrder(CustomersOrder& part, int level) = 0;
};
