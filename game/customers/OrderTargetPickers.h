#pragma once

#include "game/customers/CustomersOrder.h"
#include "game/customers/CustomersOrderFactoryContext.h"
#include "game/customers/RandomOrdersCategory.h"
#include "game/shared/ItemCategory.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Item;
class ItemsOptions;

/// The item rules of order generation for one part: target items per mini-game setting, then
/// the extra items, then the extra data, each drawn from the global generator in that order.
class OrderTargetPickers {
public:
    using Items = std::vector<Item*>;

    // Reads the tuning and the progress once, when made; lives for one part.
    explicit OrderTargetPickers(const CustomersOrderFactoryContext& context)
        : tuning_(context.Tuning()), progress_(context.Progress()), context_(context) {}

    Items PickTargets(const RandomOrdersCategory& row) const;
    std::optional<Items> PickAdditionalItems(TargetSetting setting) const;
    std::unique_ptr<CustomersOrderAdditionalData> MakeAdditionalData(
        TargetSetting setting, const Items& targets, const std::optional<Items>& additional) const;

    // Item sources. Recently purchased: the saved set's order, dropping unknown ids.
    Items RecentItems(const std::vector<ItemCategory>& categories) const;
    // The first catalogue entry of each category, joined, owned items only.
    Items AvailableItems(const std::vector<ItemCategory>& categories) const;
    Items AllItems(ItemCategory category) const;
    // Null for the empty id and for an id the catalogue does not know.
    Item* CatalogueItem(const engine::Guid& id) const;

private:
    // (item, count) pairs of the multi-item pickers, in adding order.
    using Counts = std::vector<std::pair<Item*, int>>;
    struct OptionsRound;

    Items Juice(const std::vector<ItemCategory>& categories) const;
    Items Burger(const std::vector<ItemCategory>& categories, const ItemsOptions* options,
                 int randomItems, int maxItemsTotal, bool preferRecent) const;
    Items Brew(const std::vector<ItemCategory>& categories) const;
    Items IceCream(const std::vector<ItemCategory>& categories) const;
    Items Drinks(const std::vector<ItemCategory>& categories) const;
    Items Sorting(const std::vector<ItemCategory>& categories) const;
    Items SortingBoxes(ItemCategory category, int boxes) const;
    Items Scales(const std::vector<ItemCategory>& categories) const;
    Items Refrigerator(const std::vector<ItemCategory>& categories) const;
    Items SpoiledPair(const std::vector<ItemCategory>& categories) const;
    Items CandyShovel(const std::vector<ItemCategory>& categories) const;
    Items ClassicSorting(const std::vector<ItemCategory>& categories) const;

    // Shuffles the pairs, then writes each item count times in a row.
    static Items Expand(Counts counts);

    OrderGenerationTuning tuning_;
    OrderGenerationProgress progress_;
    const CustomersOrderFactoryContext& context_;
};
