/*
 * Supplies the default menu board policy: one page per target that asks for the main item, offers
 * the target among random decoys, and swaps a wrong pick into the order part. The page getters
 * return fixed neutral answers, with -1 and null standing for no limit and no override.
 * GetMenuBoardItems and GetReplacementItem forward to the protected default helpers, so a derived
 * class can change one step and still call the standard behaviour. TryReplaceItemIn works on the
 * list it is given and leaves the held order untouched.
 */
#include "game/customers/MenuComposer.h"

#include "game/customers/MenuComposerCatalogue.h"
#include "game/items/Item.h"

#include "libs/extensions/ArrayExtensions.h"

#include <algorithm>

namespace catalogue = menu_composer_catalogue;
using Tovik::Extensions::ArrayExtensions;

namespace {

// Compares by id, so a different instance of the same item counts as held; null references are
// skipped.
bool ListHoldsId(const CustomersOrder::ItemList& list, const engine::Guid& id) {
    return std::ranges::any_of(list, [&](const engine::Ref<Item>& item) {
        return item.get() != nullptr && item->Id() == id;
    });
}

}  // namespace

MenuComposer::MenuComposer(CustomersOrder& order) : order_(&order) {}

int MenuComposer::LimitProcessedTargets() const {
    return -1;
}

bool MenuComposer::ReplaceTargetsWithSelection() const {
    return true;
}

int MenuComposer::TotalPagesFor(const Item& /*target*/) const {
    return 1;
}

MenuBoardPageStatus MenuComposer::GetStatusFor(int /*page*/) const {
    return MenuBoardPageStatus::MainItem;
}

int MenuComposer::UseAdditionItemAsTargetOn(int /*page*/) const {
    return -1;
}

bool MenuComposer::Force3DOnPage(int /*page*/) const {
    return false;
}

Item* MenuComposer::GetSpecialTargetItem() const {
    return nullptr;
}

Item* MenuComposer::ItemToUpdateBubbleFor(int /*page*/) const {
    return nullptr;
}

std::vector<Item*> MenuComposer::GetMenuBoardItems(int count, Item& target,
                                                   const CustomersOrder::ItemList& allTargets,
                                                   int /*page*/) {
    return GetDefaultItems(count, target, allTargets);
}

Item* MenuComposer::GetReplacementItem(const engine::Guid& currentId,
                                       const engine::Guid& requiredId,
                                       const engine::Guid& selectedId) const {
    return GetDefaultReplacement(currentId, requiredId, selectedId);
}

bool MenuComposer::TryReplaceItemIn(CustomersOrder::ItemList& list, const engine::Guid& requiredId,
                                    const engine::Guid& selectedId) const {
    if (!selectedId.isEmpty() && catalogue::IsItemExist(selectedId)) {
        bool changed = false;
        for (engine::Ref<Item>& element : list) {
            if (element.get() == nullptr) {
                continue;
            }
            // The virtual call decides element by element, and null leaves the element as it is.
            // With the default rule, required A and selected C turn A, B, A into C, B, C.
            if (Item* replacement = GetReplacementItem(element->Id(), requiredId, selectedId)) {
                element = replacement;
                // Set on any replacement, even when the selected id equals the required one.
                changed = true;
            }
        }
        return changed;
    }
    // Nothing usable was picked: the required item is dropped from the order instead.
    return std::erase_if(list, [&](const engine::Ref<Item>& element) {
               return element.get() != nullptr && element->Id() == requiredId;
           }) > 0;
}

std::vector<Item*> MenuComposer::GetDefaultItems(int count, Item& target,
                                                 const CustomersOrder::ItemList& allTargets) const {
    const ItemCategory category = catalogue::GetCategoryFor(target.Id());
    std::vector<Item*> decoys;
    for (Item* item : catalogue::GetItems(category)) {
        // Leaving out the whole part's targets, not just this page's, keeps another correct item
        // from posing as a decoy.
        if (item != nullptr && item->IsAvailable() && !ListHoldsId(allTargets, item->Id())) {
            decoys.push_back(item);
        }
    }
    // One slot is kept for the target; the clamp stops a count of 0 from asking for -1 items.
    std::vector<Item*> offered = ArrayExtensions::GetRandom(decoys, std::max(count - 1, 0), false);
    offered.push_back(&target);
    // Two flavours of one order may share a page, so the second one is not missing from it.
    if (category == ItemCategory::IceCream) {
        for (const engine::Ref<Item>& other : allTargets) {
            // Decoys come first, so other flavours only fill what is left: with count 4 and two
            // decoys drawn, one more fits beside the target.
            if (static_cast<int>(offered.size()) >= count) {
                break;
            }
            if (other.get() != nullptr && !catalogue::ContainsId(offered, other->Id())) {
                offered.push_back(other.get());
            }
        }
    }
    // Without this the target would stand right after the decoys and give itself away.
    ArrayExtensions::Shuffle(offered);
    return offered;
}

Item* MenuComposer::GetDefaultReplacement(const engine::Guid& currentId,
                                          const engine::Guid& requiredId,
                                          const engine::Guid& selectedId) const {
    return currentId == requiredId ? catalogue::GetItem(selectedId) : nullptr;
}
