#pragma once

#include "game/customers/SpoiledMenuComposer.h"

/// The menu board of a sorting part: a spoiled pair asks for the unspoiled item once and
/// offers spoilable decoys; any other part gets a page per kind with the default offers.
class SortingMenuComposer : public SpoiledMenuComposer {
public:
    explicit SortingMenuComposer(CustomersOrder& order);

    int LimitProcessedTargets() const override;
    std::vector<Item*> GetMenuBoardItems(int count, Item& target,
                                         const CustomersOrder::ItemList& allTargets,
                                         int page) override;
    Item* GetReplacementItem(const engine::Guid& currentId, const engine::Guid& requiredId,
                             const engine::Guid& selectedId) const override;
};
