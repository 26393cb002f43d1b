/*
 * Builds the menu for a part made of an item and its spoiled variant. The constructor checks the
 * pair and remembers the id of the unspoiled item; that id later tells GetSpoiledReplacement which
 * half of the pair it is replacing. The board offers only unspoiled items that have a spoiled
 * variant, so whichever is picked can form a new pair.
 */
#include "game/customers/SpoiledMenuComposer.h"

#include "game/customers/MenuComposerCatalogue.h"
#include "game/items/Item.h"

#include "libs/extensions/ArrayExtensions.h"

#include <algorithm>

namespace catalogue = menu_composer_catalogue;
using Tovik::Extensions::ArrayExtensions;

SpoiledMenuComposer::SpoiledMenuComposer(CustomersOrder& order) : MenuComposer(order) {
    WasInited = TryInit(order);
}

bool SpoiledMenuComposer::TryInit(const CustomersOrder& order) {
    const std::optional<CustomersOrder::ItemList>& targets = order.TargetItems();
    // The order matters: the unspoiled item comes first, and a reversed pair is refused by the
    // variant check below.
    if (!targets || targets->size() != 2) {
        return false;
    }
    const Item* first = (*targets)[0].get();
    const Item* second = (*targets)[1].get();
    if (first == nullptr || second == nullptr) {
        return false;
    }
    const Item* spoiled = catalogue::SpoiledVariantOf(*first);
    // Compared by id, since the order may hold a different instance than the catalogue does.
    if (spoiled == nullptr || spoiled->Id() != second->Id()) {
        return false;
    }
    _baseItemId = first->Id();
    return true;
}

// The two targets are one question, so a single pass settles both.
int SpoiledMenuComposer::LimitProcessedTargets() const {
    return 1;
}

std::vector<Item*> SpoiledMenuComposer::GetMenuBoardItems(
    int count, Item& target, const CustomersOrder::ItemList& /*allTargets*/, int /*page*/) {
    return GetSpoiledItems(count, target);
}

Item* SpoiledMenuComposer::GetReplacementItem(const engine::Guid& currentId,
                                              const engine::Guid& /*requiredId*/,
                                              const engine::Guid& selectedId) const {
    return GetSpoiledReplacement(currentId, selectedId);
}

std::vector<Item*> SpoiledMenuComposer::GetSpoiledItems(int count, Item& target) const {
    const ItemCategory category = catalogue::GetCategoryFor(target.Id());
    std::vector<Item*> decoys;
    // An item without a spoiled variant is left out because picking it would leave the second half
    // of the pair with no replacement.
    for (Item* item : catalogue::GetItems(category)) {
        if (item != nullptr && item->IsAvailable() && item->Id() != target.Id() &&
            catalogue::SpoiledVariantOf(*item) != nullptr) {
            decoys.push_back(item);
        }
    }
    // One place is kept for the target: a count of 4 asks for 3 decoys. A count of 0 or less asks
    // for none, and the target is still offered.
    std::vector<Item*> offered = ArrayExtensions::GetRandom(decoys, std::max(count - 1, 0), false);
    // The catalogue's own template; the given one stands in when the catalogue lacks it, so the
    // page always offers the right answer.
    Item* known = catalogue::GetItem(target.Id());
    offered.push_back(known != nullptr ? known : &target);
    // The target was added last and would otherwise give itself away by its place.
    ArrayExtensions::Shuffle(offered);
    return offered;
}

// Called for one element at a time. If B is picked for the pair A and spoiled A, the element with
// A's id becomes B and the other becomes spoiled B. The result is null when the catalogue doesn't
// know the picked id.
Item* SpoiledMenuComposer::GetSpoiledReplacement(const engine::Guid& currentId,
                                                 const engine::Guid& selectedId) const {
    Item* selected = catalogue::GetItem(selectedId);
    if (currentId == _baseItemId) {
        return selected;
    }
    return selected != nullptr ? catalogue::SpoiledVariantOf(*selected) : nullptr;
}
