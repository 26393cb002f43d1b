#pragma once

#include "game/shared/ItemCategory.h"
#include "game/shared/OrdersCategory.h"
#include "game/shared/TargetSetting.h"

#include "engine/json/Json.h"

#include <string>
#include <utility>
#include <vector>

/// What a customer may say with an order; Data ties a brew quote to its elixir.
struct CustomerQuote {
    std::string Text;
    int Data = 0;

    VENDEL_MEMBERS(CustomerQuote, VENDEL_MEMBER(Text), VENDEL_MEMBER(Data));
};

/// The quotes of one order category, in authored order.
using RandomOrdersQuotes = std::vector<CustomerQuote>;

/// One authored order category: the mini-game serving it, its box mapping, the catalogue
/// categories its items come from and its quotes.
class RandomOrdersCategory {
public:
    RandomOrdersCategory() = default;
    RandomOrdersCategory(::OrdersCategory category, TargetSetting setting, SortMode sorting,
                         std::vector<ItemCategory> itemsCategories, RandomOrdersQuotes quotes = {})
        : _category(category),
          _setting(setting),
          _sorting(sorting),
          _itemsCategories(std::move(itemsCategories)),
          _quotes(std::move(quotes)) {}

    ::OrdersCategory OrdersCategory() const { return _category; }
    TargetSetting Setting() const { return _setting; }
    SortMode Sorting() const { return _sorting; }
    const std::vector<ItemCategory>& ItemsCategories() const { return _itemsCategories; }
    const RandomOrdersQuotes& Quotes() const { return _quotes; }

    VENDEL_MEMBERS(RandomOrdersCategory, VENDEL_MEMBER(_category), VENDEL_MEMBER(_setting),
                   VENDEL_MEMBER(_sorting), VENDEL_MEMBER(_itemsCategories),
                   VENDEL_MEMBER(_quotes));

private:
    ::OrdersCategory _category = ::OrdersCategory::Burger;
    TargetSetting _setting = TargetSetting::BaseBoxes;
    SortMode _sorting = SortMode::OneItemOneBox;
    std::vector<ItemCategory> _itemsCategories;
    RandomOrdersQuotes _quotes;
};

/// The authored order categories; rows are looked up by category, first match wins.
using RandomOrdersCategoryList = std::vector<RandomOrdersCategory>;
