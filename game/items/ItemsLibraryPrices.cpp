// Prices and shop offers of the catalogue.
#include "game/items/ItemsLibrary.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/items/Item.h"
#include "game/items/ItemsCategoryPrices.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace {

// Falls back to the numeric value when the enum has no name for the category, so a log line still
// tells which one it was.
std::string CategoryText(ItemCategory category) {
    const std::string_view name = engine::EnumTraits<ItemCategory>::name(category);
    return name.empty() ? std::to_string(static_cast<int>(category)) : std::string(name);
}

// Items of a sale list the player still lacks, without nested group members, in list order.
std::vector<Item*> Unowned(const std::vector<TemplateLink<Item>>& list,
                           const ItemsLibrary& library) {
    std::vector<Item*> result;
    for (const TemplateLink<Item>& link : list) {
        Item* item = link.get();
        // The null test must come first, since a link yields null when its resource or component
        // is missing.
        if (item != nullptr && !item->IsAvailable() && !library.IsGroupNestedItem(item->Id())) {
            result.push_back(item);
        }
    }
    return result;
}

// Moves everything up to the last offered item to the end, so the list starts after it.
void RotatePastLastOffered(std::vector<Item*>& list,
                           const std::map<ItemCategory, engine::Guid>& lastOffered,
                           ItemCategory category) {
    const auto saved = lastOffered.find(category);
    if (list.empty() || saved == lastOffered.end()) {
        return;
    }
    // The saved item may be gone from this list, for example because the player has obtained it
    // since. The list then keeps its authored order and the offers start from its head.
    const auto last = std::find_if(list.begin(), list.end(), [&saved](const Item* item) {
        return item->Id() == saved->second;
    });
    if (last != list.end()) {
        // With [A, B, C, D] and B saved, last + 1 points at C and the list becomes [C, D, A, B].
        // When the saved item is the final one, last + 1 is the end and the order stays as it was.
        std::rotate(list.begin(), last + 1, list.end());
    }
}

// Takes the head of the list and records it as the last offered, before anything else.
Item* TakeNext(std::vector<Item*>& list, std::size_t& next,
               std::map<ItemCategory, engine::Guid>& lastOffered, ItemCategory category) {
    // An exhausted list leaves both the cursor and the saved record untouched.
    if (next >= list.size()) {
        return nullptr;
    }
    Item* item = list[next++];
    // The map belongs to the save data, so the rotation moves on even if the caller then skips
    // this item.
    lastOffered[category] = item->Id();
    return item;
}

}  // namespace

// Without settings or a matching row both terms stay 0 and so does the price. A starting price of
// 100, an increment of 50 and a saved step of 3 give 100 + 50 * 3 = 250. If several rows share a
// category, the first one counts.
int ItemsLibrary::GetCostFor(ItemCategory category) const {
    std::int64_t startingPrice = 0;
    std::int64_t increment = 0;
    if (const GameSettings* settings = GameSettings::Instance()) {
        const auto& rows = settings->ItemsCategoryPrices();
        const auto row = std::find_if(rows.begin(), rows.end(), [category](const auto& entry) {
            return entry.Category() == category;
        });
        if (row != rows.end()) {
            startingPrice = row->StartingPrice();
            increment = row->PriceIncrement();
        }
    }
    // Both terms are 32-bit, so the sum cannot overflow 64 bits; only the int result can.
    const std::int64_t step = GameSaveData::Instance().GetCostStepFor(category);
    const std::int64_t price = startingPrice + increment * step;
    if (price > std::numeric_limits<int>::max() || price < std::numeric_limits<int>::min()) {
        engine::Log::Warning("ItemsLibrary: price of category " + CategoryText(category) +
                             " is out of range: " + std::to_string(price));
        // GetItemsForSale reads 0 as having no price, so an out-of-range sum keeps the item from
        // being sold instead of wrapping to a wrong amount.
        return 0;
    }
    return static_cast<int>(price);
}

int ItemsLibrary::GetCostFor(const ::Item& item, ItemCategory& category) const {
    // The caller's value is always overwritten, and an unknown item is then priced as category
    // None.
    category = GetCategoryFor(item.Id());
    return GetCostFor(category);
}

// An empty optional means the category cannot be offered at all. An empty vector means it exists
// but gave nothing, as with a count of 0 or when the player owns everything in both lists.
std::optional<std::vector<ItemsLibrary::ItemForSale>> ItemsLibrary::GetItemsForSale(
    ItemCategory category, int count) {
    if (category == ItemCategory::None) {
        return std::nullopt;
    }
    const ItemsCategory* entry = FirstEntryOf(category);
    if (entry == nullptr) {
        return std::nullopt;
    }
    GameSaveData& save = GameSaveData::Instance();
    // These must stay references: TakeNext writes through them, and copies would lose the rotation
    // between calls.
    std::map<ItemCategory, engine::Guid>& lastForMoney = save.LastItemOfferedForMoney();
    std::map<ItemCategory, engine::Guid>& lastForAds = save.LastItemOfferedForAds();
    std::vector<::Item*> forMoney = Unowned(entry->ItemsForMoney(), *this);
    std::vector<::Item*> forAds = Unowned(entry->ItemsForAds(), *this);
    RotatePastLastOffered(forMoney, lastForMoney, category);
    RotatePastLastOffered(forAds, lastForAds, category);

    std::vector<ItemForSale> offers;
    // Clamping comes before the cast because a negative count would turn into a huge unsigned
    // number and empty both lists.
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    std::size_t nextForMoney = 0;
    std::size_t nextForAds = 0;
    // With a count of 3, money items [M1, M2] and advert items [A1], the result is M1, A1, M2. A
    // count of 5 gives the same three, because the next cycle finds nothing to offer.
    while (offers.size() < wanted) {
        bool offered = false;
        if (::Item* item = TakeNext(forMoney, nextForMoney, lastForMoney, category)) {
            const int price = GetCostFor(category);
            if (price > 0) {
                offers.emplace_back(item, price);
                offered = true;
            } else {
                engine::Log::Warning("Failed to get price for item '" + item->Name() + "' (" +
                                     item->gameObject().name() + ") in category " +
                                     CategoryText(category));
            }
        }
        // The money offer may have filled the last place. Without this test a count of 1 would
        // return two offers and also move the advert rotation.
        if (offers.size() >= wanted) {
            break;
        }
        if (::Item* item = TakeNext(forAds, nextForAds, lastForAds, category)) {
            // Price 0 is what marks an advert offer, so IsObtainableWithMoney is false for it.
            offers.emplace_back(item, 0);
            offered = true;
        }
        // A cycle with one offer goes on; one with none means both lists ran dry.
        if (!offered) {
            break;
        }
    }
    return offers;
}
