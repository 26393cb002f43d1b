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

/// The item rules of order generation for one part: target items, then the extra items, then
/// the extra data, each drawn from the global generator in that order. Which rule serves a
/// part is its setting's level type's choice; the rules themselves are the building blocks
/// the level types name.
class OrderTargetPickers {
public:
    using Items = std::vector<Item*>;

    // Reads the tuning and the progress once, when made; lives for one part.
    explicit OrderTargetPickers(const CustomersOrderFactoryContext& context)
        : tuning_(context.Tuning()), progress_(context.Progress()), context_(context) {}

    // The rules of the row's setting's level type; classic sorting, no extras and no data
    // where the type names none.
    Items PickTargets(const RandomOrdersCategory& row) const;
    std::optional<Items> PickAdditionalItems(TargetSetting setting) const;
    std::unique_ptr<CustomersOrderAdditionalData> MakeAdditionalData(
        TargetSetting setting, const Items& targets, const std::optional<Items>& additional) const;

    // Target rules
    Items Juice(const std::vector<ItemCategory>& categories) const;
    Items Burgers(const std::vector<ItemCategory>& categories) const;
    Items TrashBurgers(const std::vector<ItemCategory>& categories) const;
    Items Brew(const std::vector<ItemCategory>& categories) const;
    Items IceCream(const std::vector<ItemCategory>& categories) const;
    Items Drinks(const std::vector<ItemCategory>& categories) const;
    Items Sorting(const std::vector<ItemCategory>& categories) const;
    Items Scales(const std::vector<ItemCategory>& categories) const;
    Items Refrigerator(const std::vector<ItemCategory>& categories) const;
    Items SpoiledPair(const std::vector<ItemCategory>& categories) const;
    Items CandyShovel(const std::vector<ItemCategory>& categories) const;
    Items ClassicSorting(const std::vector<ItemCategory>& categories) const;

    // Extra-item rules; none when pouring is off.
    std::optional<Items> BurgerSauce() const;
    std::optional<Items> HorrorBurgerSauce() const;
    // Toppings, and a syrup when pouring is on.
    std::optional<Items> IceCreamExtras() const;
    // An ice cube, at the settings' odds.
    std::optional<Items> DrinkIce() const;

    // Extra-data rules: which cup of an iced drink gets the ice; the weight a scales part asks.
    std::unique_ptr<CustomersOrderAdditionalData> LiquidData(
        const Items& targets, const std::optional<Items>& additional) const;
    std::unique_ptr<CustomersOrderAdditionalData> WeightData(
        const Items& targets, const std::optional<Items>& additional) const;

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

    Items OptionsBurger(const std::vector<ItemCategory>& categories, const ItemsOptions* options,
                        int randomItems, int maxItemsTotal, bool preferRecent) const;
    std::optional<Items> Sauce(ItemCategory sauces) const;
    Items SortingBoxes(ItemCategory category, int boxes) const;

    // Shuffles the pairs, then writes each item count times in a row.
    static Items Expand(Counts counts);

    OrderGenerationTuning tuning_;
    OrderGenerationProgress progress_;
    const CustomersOrderFactoryContext& context_;
};
