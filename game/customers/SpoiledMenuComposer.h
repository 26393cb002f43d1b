#pragma once

#include "game/customers/MenuComposer.h"

#include "engine/core/Guid.h"

/// The trash room's composer: the part is a pair of an item and its spoiled variant, asked for
/// once; a wrong pick swaps the pair for the picked item and its own spoiled variant.
class SpoiledMenuComposer : public MenuComposer {
public:
    explicit SpoiledMenuComposer(CustomersOrder& order);

    // True, remembering the first target, for exactly two targets where the second is the first
    // one's spoiled variant.
    bool TryInit(const CustomersOrder& order);

    int LimitProcessedTargets() const override;
    std::vector<Item*> GetMenuBoardItems(int count, Item& target,
                                         const CustomersOrder::ItemList& allTargets,
                                         int page) override;
    Item* GetReplacementItem(const engine::Guid& currentId, const engine::Guid& requiredId,
                             const engine::Guid& selectedId) const override;

    const engine::Guid& BaseItemId() const { return _baseItemId; }

    // Whether the part is a spoiled pair.
    bool WasInited = false;

protected:
    // Owned decoys of the target's first catalogue entry that have a spoiled variant, count - 1
    // drawn, then the target, shuffled.
    std::vector<Item*> GetSpoiledItems(int count, Item& target) const;
    // The selected item for the unspoiled element, its spoiled variant for any other.
    Item* GetSpoiledReplacement(const engine::Guid& currentId,
                                const engine::Guid& selectedId) const;

private:
    engine::Guid _baseItemId;
};
