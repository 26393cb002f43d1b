/*
 * Decides which template and amount range an ingredient uses. ItemsOptions searches its overrides
 * for one listing the item and otherwise builds an option from its default range. Results are
 * copies, so a choice made in one does not alter the stored overrides. An option settles its
 * template late, on the first call to Item().
 */
#include "game/items/ItemOptions.h"

#include "game/items/Item.h"

#include "engine/core/Random.h"

#include <algorithm>

ItemOptions ItemOptions::Create(::Item& item, int minAmount, int maxAmount) {
    ItemOptions options;
    options._items = {TemplateLink<::Item>(item)};
    options._minAmount = minAmount;
    options._maxAmount = maxAmount;
    // With the choice already made, Item() returns it without checking availability.
    options._item = TemplateLink<::Item>(item);
    return options;
}

ItemOptions ItemOptions::OverrideItem(const ItemOptions& source, ::Item& item) {
    // Candidates, range and required flag stay those of source.
    ItemOptions options = source;
    options._item = TemplateLink<::Item>(item);
    return options;
}

bool ItemOptions::IsMatched(const ::Item& item) const {
    return std::any_of(_items.begin(), _items.end(), [&item](const TemplateLink<::Item>& link) {
        const ::Item* candidate = link.get();
        return candidate != nullptr && *candidate == item;
    });
}

// Links that yield no item are dropped, so the result can be shorter than the list.
std::vector<Item*> ItemOptions::Items() const {
    std::vector<::Item*> result;
    for (const TemplateLink<::Item>& link : _items) {
        if (::Item* item = link.get()) {
            result.push_back(item);
        }
    }
    return result;
}

Item* ItemOptions::Item() {
    // A kept link that yields no item falls through to a new choice.
    if (::Item* chosen = _item.get()) {
        return chosen;
    }
    std::vector<::Item*> candidates;
    for (::Item* item : Items()) {
        if (item->IsAvailable()) {
            candidates.push_back(item);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    // A single candidate takes no draw.
    const std::size_t index = candidates.size() == 1
                                  ? 0
                                  : static_cast<std::size_t>(engine::Random::Range(
                                        0, static_cast<int>(candidates.size())));
    _item = TemplateLink<::Item>(candidates[index]);
    return candidates[index];
}

ItemOptions ItemsOptions::GetItemOptions(::Item& item) const {
    // When two overrides list the same item, the earlier one decides.
    for (const ItemOptions& options : _overrides) {
        if (options.IsMatched(item)) {
            return ItemOptions::OverrideItem(options, item);
        }
    }
    return ItemOptions::Create(item, _minAmount, _maxAmount);
}

std::vector<ItemOptions> ItemsOptions::GetRequiredItemsOptions() const {
    std::vector<ItemOptions> result;
    std::copy_if(_overrides.begin(), _overrides.end(), std::back_inserter(result),
                 [](const ItemOptions& options) { return options.IsRequired(); });
    return result;
}
