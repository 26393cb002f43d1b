/*
 * Makes orders out of order-category rows. A subclass picks the rows, the customer and the quote;
 * each row then becomes one part, with its targets, additional items and extra data drawn through
 * the pickers. All three public ways of making or changing an order end in the same part builder,
 * and they differ in whether it draws targets and in when the customer is asked for. Elixir
 * choices share the shown list held by the context, so the order of these calls affects the
 * result.
 */
#include "game/customers/BaseCustomersOrderFactory.h"

#include "game/customers/GameOrderFactoryContext.h"
#include "game/customers/OrderItemTraits.h"
#include "game/customers/OrderTargetPickers.h"
#include "game/flow/LevelTypeRegistry.h"
#include "game/shared/orders/CustomersOrderBrewData.h"
#include "game/shared/orders/ElixirTypeRotation.h"

#include "libs/extensions/VectorExtensions.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"

#include <algorithm>
#include <utility>

namespace {

std::string_view NameOf(OrdersCategory category) {
    return engine::EnumTraits<OrdersCategory>::name(category);
}

// A potion's part: its elixir is chosen before any item is drawn.
bool CarriesElixir(TargetSetting setting) {
    // A setting for which the registry gives no answer counts as carrying no elixir.
    return LevelTypeRegistry::For(setting).carriesElixir.value_or(false);
}

}  // namespace

BaseCustomersOrderFactory::BaseCustomersOrderFactory(RandomOrdersCategoryList ordersCategories)
    : BaseCustomersOrderFactory(std::move(ordersCategories), MakeGameOrderFactoryContext()) {}

BaseCustomersOrderFactory::BaseCustomersOrderFactory(
    RandomOrdersCategoryList ordersCategories,
    std::unique_ptr<CustomersOrderFactoryContext> context)
    : ordersCategories_(std::move(ordersCategories)), context_(std::move(context)) {
    // Checked once here, because the other methods use the context without testing it.
    if (context_ == nullptr) {
        throw engine::UsageError("BaseCustomersOrderFactory: a factory needs a context");
    }
}

// The pointer leads into the factory's own list, so it must not outlive the factory.
const RandomOrdersCategory* BaseCustomersOrderFactory::GetOrdersCategory(
    OrdersCategory category) const {
    const auto found = std::ranges::find_if(
        ordersCategories_,
        [&](const RandomOrdersCategory& row) { return row.OrdersCategory() == category; });
    return found != ordersCategories_.end() ? &*found : nullptr;
}

// The parameter is ignored; the level comes from the context's progress. Below level 2 an order
// has a single part.
ComplexOrder BaseCustomersOrderFactory::CreateComplexOrder(int /*level*/) {
    const int currentLevel = context_->Progress().CurrentLevel;
    int count = 1;
    if (currentLevel >= 2) {
        count = Tovik::Extensions::VectorExtensions::RandomBetween(
            context_->Tuning()._mainTargetsInComplex, true);
        // An order always has a part.
        count = std::max(count, 1);
    }
    // The number of rows returned, not `count`, decides how many parts are made. The first row
    // also determines the customer and the quote.
    const RowList rows = GetOrdersCategories(count);
    if (rows.empty()) {
        engine::Log::Error("Orders factory: no orders category to make an order from");
        return ComplexOrder();
    }
    std::vector<CustomersOrder> parts;
    parts.reserve(rows.size());
    for (const RandomOrdersCategory* row : rows) {
        parts.push_back(CreateCustomersOrder(*row, true));
    }
    // Asked after the parts exist: the VIP customer follows the elixir just brewed.
    const CustomerType customer = GetCustomerType(rows.front()->OrdersCategory());
    ComplexOrder order(customer, std::move(parts));
    order.SetQuote(GetCustomerQuote(*rows.front()));
    return order;
}

// Makes a single part without target items and sets no quote. A category without a row falls back
// to the first row, and with no rows at all the order is empty.
ComplexOrder BaseCustomersOrderFactory::CreateFakeOrder(OrdersCategory category) {
    const RandomOrdersCategory* row = GetOrdersCategory(category);
    if (row == nullptr) {
        engine::Log::Error(engine::Format(
            "Orders factory: no orders category row for '{0}'; the first row is used",
            NameOf(category)));
        if (ordersCategories_.empty()) {
            return ComplexOrder();
        }
        row = &ordersCategories_.front();
    }
    // Asked before the part is made: a fake brew customer follows the previous elixir.
    const CustomerType customer = GetCustomerType(category);
    std::vector<CustomersOrder> parts;
    parts.push_back(CreateCustomersOrder(*row, false));
    return ComplexOrder(customer, std::move(parts));
}

// Builds a complete new part but moves only its targets and additional data into the existing one.
// Once a VIP level has been passed, doing so for a potion also takes the next elixir from the
// rotation.
void BaseCustomersOrderFactory::AlterItemsInOrder(CustomersOrder& part, int /*level*/) {
    const RandomOrdersCategory* row = GetOrdersCategory(part.OrdersCategory());
    if (row == nullptr) {
        engine::Log::Error(engine::Format(
            "Orders factory: no orders category row for '{0}'; the first row is used",
            NameOf(part.OrdersCategory())));
        if (ordersCategories_.empty()) {
            return;
        }
        row = &ordersCategories_.front();
    }
    CustomersOrder fresh = CreateCustomersOrder(*row, true);
    part.ReplaceTargetItems(fresh.TargetItems().value_or(CustomersOrder::ItemList{}));
    part.ReplaceAdditionalData(fresh.TakeAdditionalData());
}

CustomersOrder BaseCustomersOrderFactory::CreateCustomersOrder(const RandomOrdersCategory& row,
                                                               bool requestTargetItems) {
    const OrderTargetPickers pickers(*context_);

    // The potion's elixir is chosen before any item is drawn.
    std::optional<ElixirType> elixir;
    if (CarriesElixir(row.Setting())) {
        elixir = ChooseBrewElixir();
    }
    const RandomOrdersCategory* source = &row;
    // Empty optional means that targets were not asked for; an empty list means that they were
    // asked for and none were found. Only the second case starts the search through the other
    // rows.
    std::optional<OrderTargetPickers::Items> targets;
    if (requestTargetItems) {
        targets = pickers.PickTargets(row);
        if (targets->empty()) {
            // A part must be playable: the first row that yields items makes it instead.
            for (const RandomOrdersCategory& other : ordersCategories_) {
                if (&other == &row) {
                    continue;
                }
                // Each attempt overwrites the last, so if every row fails the list stays empty and
                // `source` is still the requested row.
                targets = pickers.PickTargets(other);
                if (!targets->empty()) {
                    source = &other;
                    break;
                }
            }
            if (source != &row) {
                engine::Log::Error(engine::Format(
                    "Orders factory: '{0}' gave no target items; the part is made from '{1}'",
                    NameOf(row.OrdersCategory()), NameOf(source->OrdersCategory())));
            } else {
                engine::Log::Error(engine::Format(
                    "Orders factory: '{0}' gave no target items and no row gives any",
                    NameOf(row.OrdersCategory())));
            }
        }
    }
    // From here on the row that supplied the targets counts, so the setting, category, sorting and
    // extras match the items.
    const TargetSetting setting = source->Setting();
    // A part that fell back from a row without an elixir to a potion row has none yet. In the
    // opposite case the elixir already chosen is left unused below.
    if (CarriesElixir(setting) && !elixir) {
        elixir = ChooseBrewElixir();
    }
    const std::optional<OrderTargetPickers::Items> additional =
        pickers.PickAdditionalItems(setting);

    // Stays unset when no targets were requested, so the part can tell that from an empty list.
    std::optional<CustomersOrder::ItemList> targetList;
    if (targets) {
        targetList = OrderItemTraits::ToList(*targets);
    }
    std::optional<CustomersOrder::ItemList> additionalList;
    if (additional) {
        additionalList = OrderItemTraits::ToList(*additional);
    }
    CustomersOrder part(setting, source->OrdersCategory(), std::move(targetList), source->Sorting(),
                        std::move(additionalList));
    std::unique_ptr<CustomersOrderAdditionalData> data = pickers.MakeAdditionalData(
        setting, targets.value_or(OrderTargetPickers::Items{}), additional);
    // For a potion the elixir data replaces whatever the pickers made.
    if (elixir && CarriesElixir(setting)) {
        data = std::make_unique<CustomersOrderBrewData>(*elixir);
    }
    part.SetAdditionalData(std::move(data));
    return part;
}

// Before the first passed VIP level the rotation is neither read nor advanced. After that the
// shown list is handed to the rotation and stored back, so that the next choice continues from it.
ElixirType BaseCustomersOrderFactory::ChooseBrewElixir() {
    if (context_->VipLevelsPassed() <= 0) {
        return ElixirType::Beauty;
    }
    std::vector<ElixirType> shown = context_->ShownElixirs();
    const ElixirType elixir = ElixirTypeRotation::NextRandom(shown);
    context_->SetShownElixirs(std::move(shown));
    return elixir;
}
