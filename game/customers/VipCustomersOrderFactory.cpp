/*
 * Builds VIP orders from a single category row. Creating a part records its elixir in
 * _currentElixir, and the customer type and the quote are then picked from that member. For a brew
 * category both therefore describe the part made last, so they have to be asked for after
 * CreateCustomersOrder.
 */
#include "game/customers/VipCustomersOrderFactory.h"

#include "game/shared/orders/CustomersOrderBrewData.h"

#include "libs/extensions/ArrayExtensions.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

CustomersOrder VipCustomersOrderFactory::CreateCustomersOrder(const RandomOrdersCategory& row,
                                                              bool requestTargetItems) {
    // The base chooses the elixir before drawing items and stores it as the part's data.
    CustomersOrder part = BaseCustomersOrderFactory::CreateCustomersOrder(row, requestTargetItems);
    // A part without brew data leaves the previous elixir in place; the readers below look at it
    // only for the Brew category.
    if (const auto* brew = part.AdditionalDataAs<CustomersOrderBrewData>()) {
        _currentElixir = brew->ElixirType();
    }
    return part;
}

// Ignores the count and returns at most one row. With no VIP level played yet, the search for the
// nearest category starts from Brew.
BaseCustomersOrderFactory::RowList VipCustomersOrderFactory::GetOrdersCategories(int /*count*/) {
    const OrdersCategory last = Context().LastVipLevel().value_or(OrdersCategory::Brew);
    const OrdersCategory category = Context().GetNearestVipOrderCategory(last);
    if (const RandomOrdersCategory* row = GetOrdersCategory(category)) {
        return {row};
    }
    if (OrdersCategories().empty()) {
        engine::Log::Error("Orders factory: no orders category to make a VIP order from");
        return {};
    }
    engine::Log::Error(engine::Format(
        "Orders factory: the VIP orders category '{0}' has no row; the first row is used",
        engine::EnumTraits<OrdersCategory>::name(category)));
    return {&OrdersCategories().front()};
}

CustomerType VipCustomersOrderFactory::GetCustomerType(OrdersCategory category) {
    if (category != OrdersCategory::Brew) {
        return CustomerType::AnyHorrible;
    }
    switch (_currentElixir) {
        case ElixirType::Beauty:
            return CustomerType::Witch;
        case ElixirType::Love:
        case ElixirType::Strength:
        case ElixirType::Growth:
            return CustomerType::AnyCommon;
        case ElixirType::Resurrection:
            return CustomerType::AnyUndead;
        case ElixirType::Invisibility:
            return CustomerType::WizardBoy;
        default:
            return CustomerType::AnyHorrible;
    }
}

// Narrows a brew row to the quotes whose Data equals the current elixir, then draws one at random.
// If the row has only Beauty quotes and the elixir is Love, a warning is logged and the draw uses
// the whole row.
std::optional<std::string> VipCustomersOrderFactory::GetCustomerQuote(
    const RandomOrdersCategory& row) {
    RandomOrdersQuotes quotes;
    if (row.OrdersCategory() == OrdersCategory::Brew) {
        for (const CustomerQuote& quote : row.Quotes()) {
            if (quote.Data == static_cast<int>(_currentElixir)) {
                quotes.push_back(quote);
            }
        }
        if (quotes.empty()) {
            engine::Log::Warning(
                engine::Format("Missing customer quotes for elixir {0}.",
                               engine::EnumTraits<ElixirType>::name(_currentElixir)));
        }
    }
    // Reached with an empty list both by categories other than Brew and by a brew without a
    // matching quote.
    if (quotes.empty()) {
        quotes = row.Quotes();
    }
    if (quotes.empty()) {
        engine::Log::Error(
            engine::Format("Orders factory: the VIP orders category '{0}' has no quotes",
                           engine::EnumTraits<OrdersCategory>::name(row.OrdersCategory())));
        // The caller gets a present but empty string, not an empty optional.
        return std::string();
    }
    return Tovik::Extensions::ArrayExtensions::GetRandom(quotes).Text;
}
