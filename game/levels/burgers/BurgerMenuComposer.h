#pragma once

#include "game/customers/MenuComposer.h"

/// The burger's menu board: one page, on which the player picks the patty among others.
class BurgerMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    int TotalPagesFor(const Item& target) const override;
    // The first catalogue patty among the part's targets; a burger part holds one.
    Item* GetSpecialTargetItem() const override;
    // count - 1 random patties the part does not hold, and the target, shuffled.
    std::vector<Item*> GetMenuBoardItems(int count, Item& target,
                                         const CustomersOrder::ItemList& allTargets,
                                         int page) override;
};
