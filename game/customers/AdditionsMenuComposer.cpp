/*
 * Adds pages for an order's additional items behind the page of its last target. Page 0 shows the
 * target itself and page n shows addition n - 1, a shift that the methods here share. The page
 * count decides which targets get the extra pages, and the board's items are then drawn for the
 * page at hand.
 */
#include "game/customers/AdditionsMenuComposer.h"

#include "game/customers/MenuComposerCatalogue.h"
#include "game/items/Item.h"

#include "libs/extensions/ArrayExtensions.h"

#include <algorithm>

namespace catalogue = menu_composer_catalogue;
using Tovik::Extensions::ArrayExtensions;

// Only a target with the id of the list's last one gets the extra pages: two additions give it
// three pages, any other target one.
int AdditionsMenuComposer::TotalPagesFor(const Item& target) const {
    const std::optional<CustomersOrder::ItemList>& targets = Order().TargetItems();
    const std::optional<CustomersOrder::ItemList>& additions = Order().AdditionalItems();
    if (!targets || targets->empty() || !additions || additions->empty()) {
        return 1;
    }
    const Item* last = targets->back().get();
    if (last == nullptr || last->Id() != target.Id()) {
        return 1;
    }
    return static_cast<int>(additions->size()) + 1;
}

MenuBoardPageStatus AdditionsMenuComposer::GetStatusFor(int page) const {
    return page == 0 ? MenuBoardPageStatus::MainItem : MenuBoardPageStatus::AdditionalItem;
}

int AdditionsMenuComposer::UseAdditionItemAsTargetOn(int page) const {
    return page - 1;
}

Item* AdditionsMenuComposer::ItemToUpdateBubbleFor(int page) const {
    return page == 0 ? nullptr : AdditionalItemAt(page - 1);
}

std::vector<Item*> AdditionsMenuComposer::GetMenuBoardItems(
    int count, Item& target, const CustomersOrder::ItemList& allTargets, int page) {
    if (page == 0) {
        return GetDefaultItems(count, target, allTargets);
    }
    const Item* addition = AdditionalItemAt(page - 1);
    std::vector<Item*> offered =
        addition != nullptr ? catalogue::GetAllItems(catalogue::GetCategoryFor(addition->Id()))
                            : std::vector<Item*>{};
    std::erase(offered, nullptr);
    // The target is kept out of the draw and put back afterwards, so it appears exactly once: with
    // eight items and a count of four, three others join it. A category that fits is offered
    // whole, even if it has fewer than `count` items.
    if (static_cast<int>(offered.size()) > count) {
        std::vector<Item*> others;
        std::ranges::copy_if(offered, std::back_inserter(others),
                             [&](const Item* item) { return item->Id() != target.Id(); });
        offered = ArrayExtensions::GetRandom(others, std::max(count - 1, 0), false);
        offered.push_back(&target);
    }
    ArrayExtensions::Shuffle(offered);
    return offered;
}

// Gives null for page 0's index of -1 and for pages past the last addition.
Item* AdditionsMenuComposer::AdditionalItemAt(int index) const {
    const std::optional<CustomersOrder::ItemList>& additions = Order().AdditionalItems();
    if (!additions || index < 0 || index >= static_cast<int>(additions->size())) {
        return nullptr;
    }
    return (*additions)[static_cast<std::size_t>(index)].get();
}
