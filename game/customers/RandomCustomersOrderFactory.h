#pragma once

#include "game/customers/BaseCustomersOrderFactory.h"

/// Common orders: categories drawn by their odds among the unlocked ones, the forced category
/// first; any common customer, no quote.
class RandomCustomersOrderFactory : public BaseCustomersOrderFactory {
public:
    using BaseCustomersOrderFactory::BaseCustomersOrderFactory;

protected:
    RowList GetOrdersCategories(int count) override;
    CustomerType GetCustomerType(OrdersCategory category) override;
    std::optional<std::string> GetCustomerQuote(const RandomOrdersCategory& row) override;
};
