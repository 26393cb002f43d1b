#pragma once

#include "game/customers/BaseCustomersOrderFactory.h"

/// VIP orders: one part of the VIP rotation's category; a brew part's elixir decides the
/// customer and what it says.
class VipCustomersOrderFactory : public BaseCustomersOrderFactory {
public:
    using BaseCustomersOrderFactory::BaseCustomersOrderFactory;

    CustomersOrder CreateCustomersOrder(const RandomOrdersCategory& row,
                                        bool requestTargetItems) override;

    // The elixir of the brew part made last.
    ElixirType CurrentElixir() const { return _currentElixir; }

protected:
    RowList GetOrdersCategories(int count) override;
    CustomerType GetCustomerType(OrdersCategory category) override;
    std::optional<std::string> GetCustomerQuote(const RandomOrdersCategory& row) override;

private:
    ElixirType _currentElixir = ElixirType::Beauty;
};
