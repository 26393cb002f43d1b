#pragma once

#include "game/customers/MenuComposer.h"

/// The menu board of a juice part: fruit of the target's category, each as the blender takes
/// it, never one that is ordered already.
class BlenderMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem,
                                         const CustomersOrder::ItemList& allTargets,
                                         int page) override;
    Item* GetReplacementItem(const engine::Guid& currentId, const engine::Guid& requiredId,
                             const engine::Guid& selectedId) const override;
};
