#pragma once

#include "game/customers/MenuComposer.h"

/// The menu board of a drinks part: the liquid on the first page, its cup size, in 3D, on the
/// second.
class DrinksMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    int TotalPagesFor(const Item& target) const override;
    MenuBoardPageStatus GetStatusFor(int page) const override;
    bool Force3DOnPage(int page) const override { return page == 1; }
    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem,
                                         const CustomersOrder::ItemList& allTargets,
                                         int page) override;
};
