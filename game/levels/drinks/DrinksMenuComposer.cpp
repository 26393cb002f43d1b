/*
 * Fills a two-page menu board: the first page offers liquids and the second the sizes of the
 * liquid just picked. The pick travels between the pages as the previously selected item id.
 */
#include "game/levels/drinks/DrinksMenuComposer.h"

#include "game/levels/drinks/LiquidItemModule.h"

#include "game/customers/MenuComposerCatalogue.h"
#include "game/items/Item.h"

#include "libs/extensions/ArrayExtensions.h"

#include <algorithm>

namespace catalogue = menu_composer_catalogue;
using Tovik::Extensions::ArrayExtensions;

int DrinksMenuComposer::TotalPagesFor(const Item& /*target*/) const {
    return 2;
}

// Page 0 settles only the liquid, so its pick is partial; the item picked on page 1 is the
// complete drink.
MenuBoardPageStatus DrinksMenuComposer::GetStatusFor(int page) const {
    return page == 0 ? MenuBoardPageStatus::PartialSelection : MenuBoardPageStatus::MainItem;
}

std::vector<Item*> DrinksMenuComposer::GetMenuBoardItems(
    int count, Item& targetItem, const CustomersOrder::ItemList& /*allTargets*/, int page) {
    const std::vector<Item*> drinks = catalogue::GetAllItems(ItemCategory::Liquids);
    if (page == 1) {
        // The sizes follow the player's pick and not the target, so a wrong liquid leads on to its
        // own sizes. If the pick is not a known drink, the liquid falls back to Empty.
        const Item* chosen = catalogue::GetItem(PreviousSelectedItemId());
        const LiquidItemModule* chosenDrink =
            chosen != nullptr ? chosen->TryGetModule<LiquidItemModule>() : nullptr;
        const LiquidType liquid =
            chosenDrink != nullptr ? chosenDrink->LiquidType() : LiquidType::Empty;
        std::vector<Item*> sizes;
        for (Item* item : drinks) {
            const LiquidItemModule* drink =
                item != nullptr ? item->TryGetModule<LiquidItemModule>() : nullptr;
            if (drink != nullptr && drink->LiquidType() == liquid) {
                sizes.push_back(item);
            }
        }
        return sizes;
    }
    const LiquidItemModule* target = targetItem.TryGetModule<LiquidItemModule>();
    const LiquidType targetLiquid = target != nullptr ? target->LiquidType() : LiquidType::Empty;
    std::vector<Item*> others;
    for (Item* item : drinks) {
        const LiquidItemModule* drink =
            item != nullptr ? item->TryGetModule<LiquidItemModule>() : nullptr;
        // Taking one size keeps a liquid from appearing as both L and XL. The target's liquid is
        // left out because the target itself is added below.
        if (drink != nullptr && drink->CupSize() == CupSize::XL &&
            drink->LiquidType() != LiquidType::Empty && drink->LiquidType() != targetLiquid) {
            others.push_back(item);
        }
    }
    // One place is kept for the target: a count of 4 gives up to three others plus the target. A
    // count of 0 still offers the target, and the shuffle hides that it was added last.
    std::vector<Item*> offered = ArrayExtensions::GetRandom(others, std::max(count - 1, 0), false);
    offered.push_back(&targetItem);
    ArrayExtensions::Shuffle(offered);
    return offered;
}
