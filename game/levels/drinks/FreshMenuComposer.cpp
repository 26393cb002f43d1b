/*
 * Offers the whole fresh category in catalogue order on a single list, cut to the number of
 * buttons, with the target kept in when the cut would drop it.
 */
#include "game/levels/drinks/FreshMenuComposer.h"

#include "game/customers/MenuComposerCatalogue.h"
#include "game/items/Item.h"

#include <algorithm>

namespace catalogue = menu_composer_catalogue;

std::vector<Item*> FreshMenuComposer::GetMenuBoardItems(
    int count, Item& targetItem, const CustomersOrder::ItemList& /*allTargets*/, int /*page*/) {
    std::vector<Item*> offered = catalogue::GetAllItems(ItemCategory::Fresh);
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const auto room = static_cast<std::size_t>(std::max(count, 0));
    if (offered.size() > room) {
        // A board with fewer buttons keeps the target among what it shows.
        const bool targetShown = std::any_of(offered.begin(), offered.begin() + room,
                                             [&](const Item* item) { return item == &targetItem; });
        offered.resize(room);
        // With six items, four buttons and the target at index 5, the target replaces the item at
        // index 3. With no room there is no last element to replace.
        if (!targetShown && room > 0) {
            offered.back() = &targetItem;
        }
    }
    return offered;
}
