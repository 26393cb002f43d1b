#pragma once

#include "game/customers/MenuComposer.h"

/// Asks for the part's last target and then, one page each, for every additional item, offering
/// the whole catalogue category of the item asked for.
class AdditionsMenuComposer : public MenuComposer {
public:
    explicit AdditionsMenuComposer(CustomersOrder& order) : MenuComposer(order) {}

    int TotalPagesFor(const Item& target) const override;
    MenuBoardPageStatus GetStatusFor(int page) const override;
    int UseAdditionItemAsTargetOn(int page) const override;
    Item* ItemToUpdateBubbleFor(int page) const override;
    std::vector<Item*> GetMenuBoardItems(int count, Item& target,
                                         const CustomersOrder::ItemList& allTargets,
                                         int page) override;

private:
    // Additional item `index`, or null when there is none at that index.
    Item* AdditionalItemAt(int index) const;
};
