/*
 * Switches a part's menu board between spoiled and default behaviour. The constructor stores the
 * outcome of TryInit in WasInited, and the three overrides branch on that flag, so the limit, the
 * offers and the replacements follow the same mode.
 */
#include "game/levels/sorting/SortingMenuComposer.h"

SortingMenuComposer::SortingMenuComposer(CustomersOrder& order) : SpoiledMenuComposer(order) {
    WasInited = TryInit(order);
}

int SortingMenuComposer::LimitProcessedTargets() const {
    return WasInited ? 1 : -1;
}

std::vector<Item*> SortingMenuComposer::GetMenuBoardItems(
    int count, Item& target, const CustomersOrder::ItemList& allTargets, int /*page*/) {
    return WasInited ? GetSpoiledItems(count, target) : GetDefaultItems(count, target, allTargets);
}

// The spoiled branch has no use for requiredId; only the default one passes it on.
Item* SortingMenuComposer::GetReplacementItem(const engine::Guid& currentId,
                                              const engine::Guid& requiredId,
                                              const engine::Guid& selectedId) const {
    return WasInited ? GetSpoiledReplacement(currentId, selectedId)
                     : GetDefaultReplacement(currentId, requiredId, selectedId);
}
