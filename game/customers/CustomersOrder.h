#pragma once

#include "game/shared/OrdersCategory.h"
#include "game/shared/TargetSetting.h"
#include "game/shared/orders/CustomersOrderAdditionalData.h"

#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <vector>

class Item;

/// One part of a customer's order: the mini-game that serves it, the catalogue items to deliver
/// and their extras.
class CustomersOrder {
public:
    using TargetSetting = ::TargetSetting;
    using SortMode = ::SortMode;
    // Catalogue templates, repeated as often as they must be delivered.
    using ItemList = std::vector<engine::Ref<Item>>;

    CustomersOrder() = default;
    // The lists are taken as they are; no additional data, not wrong.
    CustomersOrder(TargetSetting setting, ::OrdersCategory category,
                   std::optional<ItemList> targetItems, SortMode sorting,
                   std::optional<ItemList> additionalItems);

    CustomersOrder(CustomersOrder&&) noexcept = default;
    CustomersOrder& operator=(CustomersOrder&&) noexcept = default;

    TargetSetting Setting() const { return _setting; }
    ::OrdersCategory OrdersCategory() const { return _ordersCategory; }
    // None for a part whose items are not drawn yet.
    const std::optional<ItemList>& TargetItems() const { return _targetItems; }
    SortMode Sorting() const { return _sorting; }
    // None when the part has no extra items (not the same as an empty list).
    const std::optional<ItemList>& AdditionalItems() const { return _additionalItems; }
    const CustomersOrderAdditionalData* AdditionalData() const { return _additionalData.get(); }
    void SetAdditionalData(std::unique_ptr<CustomersOrderAdditionalData> data);
    bool IsWrong() const { return _isWrong; }
    void SetIsWrong(bool value) { _isWrong = value; }

    // The additional data as the given record kind, or null.
    template <class T>
    const T* AdditionalDataAs() const {
        return dynamic_cast<const T*>(_additionalData.get());
    }

    void ReplaceTargetItems(const ItemList& items);
    // None stays none.
    void ReplaceAdditionalItems(const std::optional<ItemList>& items);
    void ReplaceAdditionalData(std::unique_ptr<CustomersOrderAdditionalData> data);
    // Hands the additional data over, leaving none here.
    std::unique_ptr<CustomersOrderAdditionalData> TakeAdditionalData();

    // Same setting, category, sort mode and a copy of the targets; no extras, not wrong.
    CustomersOrder Clone() const;

private:
    TargetSetting _setting = TargetSetting::BaseBoxes;
    ::OrdersCategory _ordersCategory{};
    std::optional<ItemList> _targetItems;
    SortMode _sorting = SortMode::OneItemOneBox;
    std::optional<ItemList> _additionalItems;
    std::unique_ptr<CustomersOrderAdditionalData> _additionalData;
    bool _isWrong = false;
};
