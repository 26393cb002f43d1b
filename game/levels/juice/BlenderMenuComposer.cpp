/*
 * Fills the menu board with fruit in the form the blender takes. The target's category is filtered
 * down to decoys that clash neither with the order nor with each other, a random draw is made from
 * them, and the target joins before the shuffle. Replacements go through the same blender filter.
 */
#include "game/levels/juice/BlenderMenuComposer.h"

#include "game/customers/BlenderItemFilters.h"
#include "game/customers/MenuComposerCatalogue.h"
#include "game/items/Item.h"

#include "libs/extensions/ArrayExtensions.h"

#include <algorithm>

namespace catalogue = menu_composer_catalogue;
using Tovik::Extensions::ArrayExtensions;

namespace {

bool ListHoldsId(const CustomersOrder::ItemList& list, const engine::Guid& id) {
    return std::ranges::any_of(list, [&](const engine::Ref<Item>& item) {
        return item.get() != nullptr && item->Id() == id;
    });
}

}  // namespace

std::vector<Item*> BlenderMenuComposer::GetMenuBoardItems(
    int count, Item& targetItem, const CustomersOrder::ItemList& allTargets, int /*page*/) {
    std::vector<Item*> decoys;
    for (Item* item : catalogue::GetItems(catalogue::GetCategoryFor(targetItem.Id()))) {
        // The raw item is checked against the order here and its blended form again below, because
        // the two may have different ids.
        if (item == nullptr || !item->IsAvailable() || ListHoldsId(allTargets, item->Id())) {
            continue;
        }
        Item* blended = BlenderItemFilters::TryGetItemForBlender(*item);
        // A decoy that blends into an ordered fruit would offer that fruit twice.
        if (blended == nullptr || blended->Id() == targetItem.Id() ||
            ListHoldsId(allTargets, blended->Id()) ||
            catalogue::ContainsId(decoys, blended->Id())) {
            continue;
        }
        decoys.push_back(blended);
    }
    // A count of 4 asks for three decoys and leaves one place for the target; a count of 0 asks
    // for none, yet the target is still offered.
    std::vector<Item*> offered = ArrayExtensions::GetRandom(decoys, std::max(count - 1, 0), false);
    offered.push_back(&targetItem);
    ArrayExtensions::Shuffle(offered);
    return offered;
}

Item* BlenderMenuComposer::GetReplacementItem(const engine::Guid& currentId,
                                              const engine::Guid& requiredId,
                                              const engine::Guid& selectedId) const {
    Item* replacement = GetDefaultReplacement(currentId, requiredId, selectedId);
    return replacement != nullptr ? BlenderItemFilters::TryGetItemForBlender(*replacement)
                                  : nullptr;
}
