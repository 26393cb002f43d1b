#pragma once

#include "game/customers/MenuComposer.h"

/// The menu board of a fresh part: every fresh drink of the catalogue, in 3D.
class FreshMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    bool Force3DOnPage(int page) const override { return page == 0; }
    // In catalogue order, at most as many as the board has buttons.
    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem,
                                         const CustomersOrder::ItemList& allTargets,
                                         int page) override;
};
