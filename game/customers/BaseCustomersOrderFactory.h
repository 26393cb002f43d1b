#pragma once

#include "game/customers/CustomersOrderFactoryContext.h"
#include "game/customers/ICustomersOrderFactory.h"
#include "game/customers/RandomOrdersCategory.h"
#include "game/shared/CustomerType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Everything of order generation that does not depend on the kind of order: the number of
/// parts, and each part's items, extras and data from its order-category row. Subclasses choose
/// the categories, the customer and the quote.
class BaseCustomersOrderFactory : public ICustomersOrderFactory {
public:
    using RowList = std::vector<const RandomOrdersCategory*>;

    // Reads the game's settings, save and catalogue.
    explicit BaseCustomersOrderFactory(RandomOrdersCategoryList ordersCategories);
    BaseCustomersOrderFactory(RandomOrdersCategoryList ordersCategories,
                              std::unique_ptr<CustomersOrderFactoryContext> context);

    const RandomOrdersCategoryList& OrdersCategories() const { return ordersCategories_; }

    ComplexOrder CreateComplexOrder(int level) override;
    ComplexOrder CreateFakeOrder(OrdersCategory category) override;
    void AlterItemsInOrder(CustomersOrder& part, int level) override;
    // Draws in this order: targets (when requested), additional items, additional data.
    virtual CustomersOrder CreateCustomersOrder(const RandomOrdersCategory& row,
                                                bool requestTargetItems);

protected:
    virtual RowList GetOrdersCategories(int count) = 0;
    virtual CustomerType GetCustomerType(OrdersCategory category) = 0;
    virtual std::optional<std::string> GetCustomerQuote(const RandomOrdersCategory& row) = 0;

    // The first row of the category, or null.
    const RandomOrdersCategory* GetOrdersCategory(OrdersCategory category) const;
    // A brew potion's elixir: Beauty until a VIP level was passed, then the rotation's next.
    ElixirType ChooseBrewElixir();

    CustomersOrderFactoryContext& Context() { return *context_; }
    const CustomersOrderFactoryContext& Context() const { return *context_; }

private:
    // A copy: the factory outlives any reload of the settings' list.
    RandomOrdersCategoryList ordersCategories_;
    std::unique_ptr<CustomersOrderFactoryContext> context_;
};
