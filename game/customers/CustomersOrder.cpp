/*
 * Holds the data of one order part and moves its item lists and additional data in and out without
 * checking them.
 */
#include "game/customers/CustomersOrder.h"

#include <utility>

CustomersOrder::CustomersOrder(TargetSetting setting, ::OrdersCategory category,
                               std::optional<ItemList> targetItems, SortMode sorting,
                               std::optional<ItemList> additionalItems)
    : _setting(setting),
      _ordersCategory(category),
      _targetItems(std::move(targetItems)),
      _sorting(sorting),
      _additionalItems(std::move(additionalItems)) {}

void CustomersOrder::SetAdditionalData(std::unique_ptr<CustomersOrderAdditionalData> data) {
    _additionalData = std::move(data);
}

// Takes a plain list, so afterwards the targets are set, even if the list is empty.
void CustomersOrder::ReplaceTargetItems(const ItemList& items) {
    _targetItems = items;
}

void CustomersOrder::ReplaceAdditionalItems(const std::optional<ItemList>& items) {
    _additionalItems = items;
}

void CustomersOrder::ReplaceAdditionalData(std::unique_ptr<CustomersOrderAdditionalData> data) {
    _additionalData = std::move(data);
}

// Moving from the unique pointer leaves null behind, so a second call returns null.
std::unique_ptr<CustomersOrderAdditionalData> CustomersOrder::TakeAdditionalData() {
    return std::move(_additionalData);
}

// The class is move-only because it owns its additional data, so copies go through here. The
// copied list refers to the same catalogue items.
CustomersOrder CustomersOrder::Clone() const {
    std::optional<ItemList> targets;
    if (_targetItems) {
        targets = *_targetItems;
    }
    return CustomersOrder(_setting, _ordersCategory, std::move(targets), _sorting, std::nullopt);
}
