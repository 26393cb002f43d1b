/*
 * Picks what a generated order asks for: target items, optional extras and additional data.
 * PickTargets, PickAdditionalItems and MakeAdditionalData look up the level type by setting and
 * call the function registered there with this object. The pickers draw from the item sources,
 * often trying recent purchases before available items; several collect item and count pairs under
 * type and total limits and flatten them with Expand. MakeAdditionalData takes the targets and
 * extras as input, so it has to run after both are picked. Progress, tuning and context are only
 * read.
 */
#include "game/customers/OrderTargetPickers.h"

#include "game/customers/BlenderItemFilters.h"
#include "game/customers/OrderItemTraits.h"
#include "game/flow/LevelTypeRegistry.h"
#include "game/items/ItemOptions.h"
#include "game/shared/orders/CustomersOrderLiquidData.h"
#include "game/shared/orders/CustomersOrderWeightData.h"

#include "libs/extensions/ArrayExtensions.h"
#include "libs/extensions/NumericExtensions.h"
#include "libs/extensions/VectorExtensions.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace {

using Tovik::Extensions::ArrayExtensions;
using Tovik::Extensions::VectorExtensions;
using Items = OrderTargetPickers::Items;

// Total limits of burgers and brews: 0 or less means none.
constexpr int UnlimitedTotal = 1000;

int RandomBetween(engine::Vector2Int range) {
    return VectorExtensions::RandomBetween(range, true);
}

Items Draw(const Items& source, int count) {
    return ArrayExtensions::GetRandom(source, std::max(count, 0), false);
}

bool Contains(const std::vector<std::pair<Item*, int>>& counts, const Item* item) {
    return std::ranges::any_of(
        counts, [&](const auto& pair) { return OrderItemTraits::SameItem(pair.first, item); });
}

bool ContainsItem(const Items& items, const Item* item) {
    return std::ranges::any_of(
        items, [&](const Item* other) { return OrderItemTraits::SameItem(other, item); });
}

}  // namespace

// Item sources

Items OrderTargetPickers::RecentItems(const std::vector<ItemCategory>& categories) const {
    // The progress list's order is kept, and a repeated id gives a repeated item; IceCream filters
    // those out.
    Items result;
    for (const engine::Guid& id : progress_.RecentlyPurchasedItems) {
        if (std::ranges::find(categories, context_.GetCategoryFor(id)) == categories.end()) {
            continue;
        }
        if (Item* item = context_.GetItem(id)) {
            result.push_back(item);
        }
    }
    return result;
}

Items OrderTargetPickers::AvailableItems(const std::vector<ItemCategory>& categories) const {
    Items result;
    for (const ItemCategory category : categories) {
        for (Item* item : context_.GetItems(category)) {
            if (item != nullptr && context_.IsAvailable(*item)) {
                result.push_back(item);
            }
        }
    }
    return result;
}

Items OrderTargetPickers::AllItems(ItemCategory category) const {
    Items items = context_.GetAllItems(category);
    // Only null entries go; availability is not checked, so sauces, syrups and elixirs may include
    // ones that AvailableItems would leave out.
    std::erase(items, nullptr);
    return items;
}

Item* OrderTargetPickers::CatalogueItem(const engine::Guid& id) const {
    // An empty id gives null, which callers take as a cue for a random choice.
    return id.isEmpty() ? nullptr : context_.GetItem(id);
}

// Targets

Items OrderTargetPickers::PickTargets(const RandomOrdersCategory& row) const {
    const LevelType::TargetPicker pick = LevelTypeRegistry::For(row.Setting()).pickTargets;
    return pick ? pick(*this, row.ItemsCategories()) : ClassicSorting(row.ItemsCategories());
}

Items OrderTargetPickers::Burgers(const std::vector<ItemCategory>& categories) const {
    return OptionsBurger(categories, context_.BurgerItemsOptions(), tuning_._burgerRandomItems,
                         tuning_._burgerMaxItemsTotal, true);
}

Items OrderTargetPickers::TrashBurgers(const std::vector<ItemCategory>& categories) const {
    // The last argument skips recent purchases, so random ingredients come straight from the
    // available items.
    return OptionsBurger(categories, context_.TrashBurgerItemsOptions(),
                         tuning_._trashBurgerRandomItems, tuning_._trashBurgerMaxItemsTotal, false);
}

// Shuffles the pairs before unrolling them, so copies of one item stay side by side: A with 2 and
// B with 1 gives A, A, B or B, A, A.
Items OrderTargetPickers::Expand(Counts counts) {
    ArrayExtensions::Shuffle(counts);
    Items result;
    for (const auto& [item, count] : counts) {
        result.insert(result.end(), static_cast<std::size_t>(std::max(count, 0)), item);
    }
    return result;
}

Items OrderTargetPickers::Juice(const std::vector<ItemCategory>& categories) const {
    int maxTypes = RandomBetween(tuning_._juiceRandomItems);
    int totalLimit = tuning_._juiceMaxItemsTotal;
    Counts counts;
    const auto round = [&](const Items& source) {
        Items candidates;
        for (Item* item : source) {
            // Works with the blended form: different source items may share one, and the checks
            // below keep it from being a candidate twice or being counted again in the second
            // round.
            Item* blended = BlenderItemFilters::TryGetItemForBlender(*item);
            if (blended != nullptr && !Contains(counts, blended) &&
                !ContainsItem(candidates, blended)) {
                candidates.push_back(blended);
            }
        }
        for (Item* item : Draw(candidates, maxTypes)) {
            const int count = RandomBetween(tuning_._juiceItemsInType);
            if (count <= 0) {
                continue;
            }
            --maxTypes;
            // With 5 left and rolls of 3 and 4, the first type gets 3 and the second is cut to 2.
            counts.emplace_back(item, std::min(count, totalLimit));
            // The limit may drop below 0: the last type is cut, not dropped.
            totalLimit -= count;
            if (maxTypes <= 0 || totalLimit <= 0) {
                return;
            }
        }
    };
    // A limit of 0 or less gives no juice at all here, unlike in burgers and brews.
    if (maxTypes > 0 && totalLimit > 0) {
        round(RecentItems(categories));
    }
    if (maxTypes > 0 && totalLimit > 0) {
        round(AvailableItems(categories));
    }
    return Expand(std::move(counts));
}

// Running state of one burger: what was chosen, which ids are ruled out and how much room is left.
// OptionsBurger sets the limits, then required options must go in before drawn ones, since they
// use up both limits.
struct OrderTargetPickers::OptionsRound {
    Counts counts;
    std::vector<engine::Guid> excluded;
    int maxTypes = 0;
    int totalLimit = 0;

    bool IsExcluded(const Item& item) const {
        return std::ranges::find(excluded, OrderItemTraits::IdOf(item)) != excluded.end();
    }

    void Add(ItemOptions options) {
        int count = engine::Random::Range(options.MinAmount(), options.MaxAmount() + 1);
        // Capped before the subtraction, so a positive limit can reach 0 but not go below it.
        count = std::min(count, totalLimit);
        // Leaves before the exclusions are recorded, so an option that rolled 0 does not block its
        // candidates.
        if (count <= 0) {
            return;
        }
        // Without a chosen item and an owned candidate the option adds nothing at all.
        Item* item = options.Item();
        // Candidates are alternatives for one slot; ruling out all of them, not just the chosen
        // one, keeps a later draw from starting from another of the same option.
        for (const Item* candidate : options.Items()) {
            if (candidate != nullptr) {
                excluded.push_back(OrderItemTraits::IdOf(*candidate));
            }
        }
        if (item == nullptr) {
            return;
        }
        totalLimit -= count;
        // Required options count too and can push this below 0, which then blocks the random
        // rounds.
        --maxTypes;
        counts.emplace_back(item, count);
    }

    void AddDrawn(const Items& source, const ItemsOptions& options) {
        Items candidates;
        for (Item* item : source) {
            if (!IsExcluded(*item)) {
                candidates.push_back(item);
            }
        }
        std::vector<ItemOptions> drawn;
        // At most maxTypes are drawn and each adds one type or none, so the loop below need only
        // watch the total.
        for (Item* item : Draw(candidates, maxTypes)) {
            drawn.push_back(options.GetItemOptions(*item));
        }
        for (ItemOptions& option : drawn) {
            Add(std::move(option));
            if (totalLimit <= 0) {
                return;
            }
        }
    }
};

Items OrderTargetPickers::OptionsBurger(const std::vector<ItemCategory>& categories,
                                        const ItemsOptions* authored, int randomItems,
                                        int maxItemsTotal, bool preferRecent) const {
    const ItemsOptions none;
    // A missing configuration acts as a default one; none is a local because options must refer to
    // something that lives through the call.
    const ItemsOptions& options = authored != nullptr ? *authored : none;
    OptionsRound round;
    // Covers required types as well: 3 with two required options added leaves one random type.
    round.maxTypes = randomItems;
    round.totalLimit = maxItemsTotal <= 0 ? UnlimitedTotal : maxItemsTotal;
    // Required options come in whatever the type limit says.
    for (ItemOptions& required : options.GetRequiredItemsOptions()) {
        round.Add(std::move(required));
    }
    if (preferRecent && round.maxTypes > 0 && round.totalLimit > 0) {
        round.AddDrawn(RecentItems(categories), options);
    }
    if (round.maxTypes > 0 && round.totalLimit > 0) {
        round.AddDrawn(AvailableItems(categories), options);
    }
    return Expand(std::move(round.counts));
}

Items OrderTargetPickers::Brew(const std::vector<ItemCategory>& categories) const {
    int maxTypes = tuning_._brewRandomItems;
    const int elixirs = RandomBetween(tuning_._brewRandomElixirs);
    int totalLimit = tuning_._brewMaxItemsTotal <= 0 ? UnlimitedTotal : tuning_._brewMaxItemsTotal;
    int elixirTypes = 0;
    if (tuning_._isLiquidsEnabled) {
        elixirTypes = elixirs;
    } else {
        // Without pouring, ingredients take the elixirs' place.
        maxTypes += elixirs;
    }
    Counts counts;
    if (maxTypes > 0) {
        // The easing needs both an unplayed brew and its tuning flag, and fixes amounts at 1 but
        // not the number of types.
        const bool oneOfEach = !progress_.IsBrewPlayed && tuning_._easeFirstBrew;
        for (Item* item : Draw(AvailableItems(categories), maxTypes)) {
            const int count = oneOfEach ? 1 : RandomBetween(tuning_._brewItemsInType);
            if (count <= 0) {
                continue;
            }
            --maxTypes;
            counts.emplace_back(item, std::min(count, totalLimit));
            totalLimit -= count;
            if (maxTypes <= 0 || totalLimit <= 0) {
                break;
            }
        }
    }
    if (elixirTypes > 0) {
        Items candidates;
        for (Item* item : AllItems(ItemCategory::BrewElixirs)) {
            if (!Contains(counts, item)) {
                candidates.push_back(item);
            }
        }
        for (Item* item : Draw(candidates, elixirTypes)) {
            // Elixirs come one per type and are not charged to the item limit.
            counts.emplace_back(item, 1);
        }
    }
    return Expand(std::move(counts));
}

Items OrderTargetPickers::IceCream(const std::vector<ItemCategory>& categories) const {
    constexpr int Flavours = 2;
    Items flavours;
    // Takes the first distinct recent purchases, so the list order decides which two win.
    for (Item* item : RecentItems(categories)) {
        if (static_cast<int>(flavours.size()) == Flavours) {
            break;
        }
        if (!ContainsItem(flavours, item)) {
            flavours.push_back(item);
        }
    }
    if (static_cast<int>(flavours.size()) < Flavours) {
        Items candidates;
        for (Item* item : AvailableItems(categories)) {
            if (!ContainsItem(flavours, item)) {
                candidates.push_back(item);
            }
        }
        for (Item* item : Draw(candidates, Flavours - static_cast<int>(flavours.size()))) {
            flavours.push_back(item);
        }
    }
    ArrayExtensions::Shuffle(flavours);
    Items result;
    // Doubling after the shuffle keeps the pairs together, as in A, A, B, B; with a single flavour
    // the result is just A, A.
    for (Item* flavour : flavours) {
        result.push_back(flavour);
        result.push_back(flavour);
    }
    return result;
}

Items OrderTargetPickers::Drinks(const std::vector<ItemCategory>& categories) const {
    const int types = RandomBetween(tuning_._drinksTypes);
    Items result;
    for (Item* drink : Draw(AvailableItems(categories), types)) {
        const int cups = RandomBetween(tuning_._drinksMultiplication);
        // A roll of 0 cups drops the drink; the clamp keeps a negative roll from becoming a huge
        // size.
        result.insert(result.end(), static_cast<std::size_t>(std::max(cups, 0)), drink);
    }
    return result;
}

// Extras

std::optional<Items> OrderTargetPickers::PickAdditionalItems(TargetSetting setting) const {
    const LevelType::AdditionalItemsPicker pick =
        LevelTypeRegistry::For(setting).pickAdditionalItems;
    // No picker gives no value, which is distinct from a picker that found nothing and returns an
    // empty list.
    return pick ? pick(*this) : std::nullopt;
}

std::optional<Items> OrderTargetPickers::Sauce(ItemCategory sauces) const {
    if (!tuning_._isLiquidsEnabled) {
        return std::nullopt;
    }
    // Can be empty when the category holds nothing, so LiquidData tests for that as well as for a
    // missing value.
    return Draw(AllItems(sauces), 1);
}

std::optional<Items> OrderTargetPickers::BurgerSauce() const {
    return Sauce(ItemCategory::BurgerSauces);
}

std::optional<Items> OrderTargetPickers::HorrorBurgerSauce() const {
    return Sauce(ItemCategory::HorrorBurgerSauces);
}

std::optional<Items> OrderTargetPickers::IceCreamExtras() const {
    // With liquids a topping shares the extras with a syrup; without them a second topping takes
    // its place.
    Items extras =
        Draw(AllItems(ItemCategory::IceCreamToppings), tuning_._isLiquidsEnabled ? 1 : 2);
    if (tuning_._isLiquidsEnabled) {
        // The tuned syrup is for the first ice cream; an empty or unknown id falls to the random
        // choice.
        Item* syrup = progress_.IceCreamPlayedCount == 0
                          ? CatalogueItem(tuning_._firstIceCreamSyrup)
                          : nullptr;
        if (syrup == nullptr) {
            syrup = ArrayExtensions::RandomOrDefault(AllItems(ItemCategory::IceCreamSyrups));
        }
        if (syrup != nullptr) {
            extras.push_back(syrup);
        }
    }
    return extras;
}

std::optional<Items> OrderTargetPickers::DrinkIce() const {
    const bool iced = engine::Random::value() < tuning_._icedDrinkOdds;
    Item* iceCube = context_.IceCube();
    if (!iced || iceCube == nullptr) {
        return std::nullopt;
    }
    return Items{iceCube};
}

std::unique_ptr<CustomersOrderAdditionalData> OrderTargetPickers::MakeAdditionalData(
    TargetSetting setting, const Items& targets, const std::optional<Items>& additional) const {
    const LevelType::AdditionalDataMaker make = LevelTypeRegistry::For(setting).makeAdditionalData;
    return make ? make(*this, targets, additional) : nullptr;
}

std::unique_ptr<CustomersOrderAdditionalData> OrderTargetPickers::LiquidData(
    const Items& targets, const std::optional<Items>& additional) const {
    // The emptiness test on targets also keeps the random index in range: four targets give 0 to
    // 3, none would leave nothing to point at.
    if (additional && !additional->empty() && !targets.empty()) {
        return std::make_unique<CustomersOrderLiquidData>(
            engine::Random::Range(0, static_cast<int>(targets.size())));
    }
    return nullptr;
}

std::unique_ptr<CustomersOrderAdditionalData> OrderTargetPickers::WeightData(
    const Items& /*targets*/, const std::optional<Items>& /*additional*/) const {
    const float weight = VectorExtensions::RandomBetween(tuning_._targetWeightRange);
    return std::make_unique<CustomersOrderWeightData>(
        Tovik::Extensions::NumericExtensions::Cut(weight, 1));
}
