/*
 * Chooses the target items for sorting-like levels from player progress, tuning values and the
 * item sources RecentItems and AvailableItems. A common pattern is a tuned item for a first play,
 * then a recently purchased item, then any available one. Sorting settles a layout first and hands
 * over to SpoiledPair or SortingBoxes; the other pickers stand alone. They return plain item lists
 * in which repeats are meaningful, and an empty list when no item fits. The methods read progress
 * but don't mark a level as played.
 */
#include "game/customers/OrderTargetPickers.h"

#include "game/customers/OrderItemTraits.h"
#include "game/shared/orders/SortingLevelRules.h"

#include "libs/extensions/ArrayExtensions.h"
#include "libs/extensions/Random.h"
#include "libs/extensions/VectorExtensions.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <functional>

// The sorting-like pickers: the sorting level, scales, refrigerator, trash room, candy shovel
// and the classic sorting tables.

namespace {

using Tovik::Extensions::ArrayExtensions;
using Items = OrderTargetPickers::Items;

int RandomBetween(engine::Vector2Int range) {
    return Tovik::Extensions::VectorExtensions::RandomBetween(range, true);
}

Items Draw(const Items& source, int count) {
    return ArrayExtensions::GetRandom(source, std::max(count, 0), false);
}

Items Filter(const Items& source, const std::function<bool(const Item&)>& keep) {
    Items result;
    for (Item* item : source) {
        // Entries are dereferenced unchecked, so source must hold no nulls; RecentItems and
        // AvailableItems filter them out.
        if (keep(*item)) {
            result.push_back(item);
        }
    }
    return result;
}

bool ContainsItem(const Items& items, const Item* item) {
    return std::ranges::any_of(
        items, [&](const Item* other) { return OrderItemTraits::SameItem(other, item); });
}

Items Without(const Items& source, const Items& taken) {
    return Filter(source, [&](const Item& item) { return !ContainsItem(taken, &item); });
}

// A random recent item, else a random available one; each draw taken as the sources say.
Item* RecentElseAvailable(const Items& recent, const Items& available) {
    Item* item = ArrayExtensions::RandomOrDefault(recent);
    if (item == nullptr) {
        item = ArrayExtensions::RandomOrDefault(available);
    }
    return item;
}

bool HasSpoiledVariant(const Item& item) {
    return OrderItemTraits::SpoiledVariantOf(item) != nullptr;
}

bool HasHalfItem(const Item& item) {
    return OrderItemTraits::HalfItemOf(item) != nullptr;
}

}  // namespace

Items OrderTargetPickers::Sorting(const std::vector<ItemCategory>& categories) const {
    // An empty list gives the default category, Fruits.
    ItemCategory category = ArrayExtensions::RandomOrDefault(categories);
    SortingLevelSetupType layout = progress_.ForcedSortingType;
    // A forced layout skips the rule table, so the category stays the random one.
    if (layout == SortingLevelSetupType::Random) {
        const int played = progress_.SortingPlayedCount;
        const std::vector<SortingLevelRule>& rules = tuning_._firstSortingLevels;
        // Rules are indexed by levels already played: with three rules, counts 0 to 2 use one and
        // 3 falls through to the odds below.
        if (played >= 0 && played < static_cast<int>(rules.size())) {
            const SortingLevelRule& rule = rules[static_cast<std::size_t>(played)];
            layout = rule.Setup;
            if (SortingLevelRules::IsBasicSortForced(rule)) {
                category = rule.Category;
            }
        }
    }
    // Tested again because a rule may itself say Random, and no rule may have applied.
    if (layout == SortingLevelSetupType::Random) {
        // Range leaves out its upper bound, so the other branch gives 2, 3 or 4, which
        // SortingBoxes later takes as the number of boxes.
        layout = engine::Random::value() < tuning_._spoiledVariantOdds
                     ? SortingLevelSetupType::Spoiled
                     : static_cast<SortingLevelSetupType>(engine::Random::Range(2, 5));
    }
    if (layout == SortingLevelSetupType::Spoiled) {
        // The first spoiled level shows the tuned item with its spoiled variant; if either can't
        // be found, the random pair is used.
        if (!progress_.IsSpoiledSortingPlayed) {
            Item* first = CatalogueItem(tuning_._firstSpoiledSortingItem);
            Item* spoiled = first != nullptr ? OrderItemTraits::SpoiledVariantOf(*first) : nullptr;
            if (spoiled != nullptr) {
                return {first, spoiled};
            }
        }
        return SpoiledPair(categories);
    }
    return SortingBoxes(category, static_cast<int>(layout));
}

Items OrderTargetPickers::SortingBoxes(ItemCategory category, int boxes) const {
    const Items recent = RecentItems({category});
    const Items available = AvailableItems({category});
    Items taken;
    if (!progress_.IsBaseSortingPlayed) {
        const std::vector<engine::Guid>& firstItems = tuning_._firstSortingItems;
        for (int i = 0; i < boxes; ++i) {
            // Tuned items fill the first slots. With three boxes and two tuned ids, the third box
            // gets a random item not taken yet.
            Item* item = i < static_cast<int>(firstItems.size())
                             ? CatalogueItem(firstItems[static_cast<std::size_t>(i)])
                             : nullptr;
            if (item == nullptr) {
                item = RecentElseAvailable(Without(recent, taken), Without(available, taken));
            }
            // When both sources run dry the slot is skipped, so fewer items than boxes can come
            // back.
            if (item != nullptr) {
                taken.push_back(item);
            }
        }
        return taken;
    }
    // Recent items get the first boxes: with four boxes and one recent item, three are then drawn
    // from the available ones.
    if (!recent.empty()) {
        taken = Draw(recent, boxes);
    }
    // Drawn from everything available, so an item already taken may stand twice.
    for (Item* item : Draw(available, boxes - static_cast<int>(taken.size()))) {
        taken.push_back(item);
    }
    return taken;
}

Items OrderTargetPickers::Scales(const std::vector<ItemCategory>& categories) const {
    Item* item = nullptr;
    if (!progress_.IsScalesPlayed) {
        Item* first = CatalogueItem(tuning_._firstScalesItem);
        // An item without a half would leave nothing to pair, so it gives way to the random
        // choice.
        if (first != nullptr && HasHalfItem(*first)) {
            item = first;
        }
    }
    if (item == nullptr) {
        item = RecentElseAvailable(Filter(RecentItems(categories), HasHalfItem),
                                   Filter(AvailableItems(categories), HasHalfItem));
    }
    Items result;
    if (item == nullptr) {
        return result;
    }
    Item* half = OrderItemTraits::HalfItemOf(*item);
    // Integer division rounds down: a tuned total of 7 makes three pairs, so six items with equal
    // numbers of whole and half.
    for (int pair = 0; pair < tuning_._totalItemsOnScalesTable / 2; ++pair) {
        result.push_back(item);
        result.push_back(half);
    }
    ArrayExtensions::Shuffle(result);
    return result;
}

Items OrderTargetPickers::Refrigerator(const std::vector<ItemCategory>& categories) const {
    bool typeBased = false;
    const RefrigeratorGameType first = tuning_._firstRefrigeratorType;
    // The tuned type holds for the first play only; after that, or when it is Random, a coin
    // decides.
    if (!progress_.IsRefrigeratorPlayed && first != RefrigeratorGameType::Random) {
        typeBased = first == RefrigeratorGameType::Cans;
    } else {
        typeBased = Tovik::Random::FlipCoin();
    }
    const Items available = AvailableItems(categories);
    if (typeBased) {
        constexpr int CanTypes = 3;
        return Draw(
            Filter(available, [](const Item& item) { return !OrderItemTraits::HasSizeData(item); }),
            CanTypes);
    }
    Item* pack = ArrayExtensions::RandomOrDefault(Filter(available, OrderItemTraits::IsItemsGroup));
    return pack != nullptr ? Items{pack} : Items{};
}

Items OrderTargetPickers::SpoiledPair(const std::vector<ItemCategory>& categories) const {
    Item* item = RecentElseAvailable(Filter(RecentItems(categories), HasSpoiledVariant),
                                     Filter(AvailableItems(categories), HasSpoiledVariant));
    if (item == nullptr) {
        return {};
    }
    // The variant is not null here, since both sources were filtered by HasSpoiledVariant.
    return {item, OrderItemTraits::SpoiledVariantOf(*item)};
}

Items OrderTargetPickers::CandyShovel(const std::vector<ItemCategory>& categories) const {
    Item* item = RecentElseAvailable(RecentItems(categories), AvailableItems(categories));
    if (item == nullptr) {
        return {};
    }
    // Clamped before the cast, because a negative total would become a huge size.
    return Items(static_cast<std::size_t>(std::max(tuning_._candyShovelTotal, 0)), item);
}

Items OrderTargetPickers::ClassicSorting(const std::vector<ItemCategory>& categories) const {
    const int completed = progress_.CompletedSortingLevels;
    // One type on the very first sorting level, two on the second.
    int maxTypes = completed == 0 || completed == 1 ? completed + 1
                                                    : RandomBetween(tuning_._boxesInRandomOrder);
    Counts counts;
    const auto round = [&](const Items& source) {
        Items taken;
        for (const auto& pair : counts) {
            taken.push_back(pair.first);
        }
        // The draw size is fixed before the loop, so lowering maxTypes inside affects only the
        // next round. Items counted in the first round are left out of the second.
        for (Item* item : Draw(Without(source, taken), maxTypes)) {
            const int count = RandomBetween(tuning_._sortingItemsMultiplier);
            // A type that rolled no items uses up no slot, so the next round can fill it.
            if (count <= 0) {
                continue;
            }
            counts.emplace_back(item, count);
            --maxTypes;
        }
    };
    if (maxTypes > 0) {
        round(RecentItems(categories));
    }
    if (maxTypes > 0) {
        round(AvailableItems(categories));
    }
    return Expand(std::move(counts));
}
