/*
 * Builds the one-page choice of patties for a burger part. The catalogue's patties are the common
 * source: the special target is the one the part already holds, and the board mixes that target
 * with patties the part does not hold. Without a catalogue the patty list is empty, so there is no
 * special target and the board shows the target alone.
 */
#include "game/levels/burgers/BurgerMenuComposer.h"

#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"

#include "libs/extensions/ArrayExtensions.h"

#include <algorithm>

namespace {

using Tovik::Extensions::ArrayExtensions;

std::vector<Item*> Patties() {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    return library != nullptr ? library->BurgerPatties() : std::vector<Item*>{};
}

bool Holds(const CustomersOrder::ItemList& items, const Item* item) {
    return std::ranges::any_of(items, [item](const engine::Ref<Item>& entry) {
        return Item::Comparer.Equals(entry.get(), item);
    });
}

}  // namespace

int BurgerMenuComposer::TotalPagesFor(const Item& /*target*/) const {
    return 1;
}

// The catalogue's order decides, not the order of the targets. Null when the part has no targets
// yet or holds no patty.
Item* BurgerMenuComposer::GetSpecialTargetItem() const {
    const std::optional<CustomersOrder::ItemList>& targets = Order().TargetItems();
    if (!targets) {
        return nullptr;
    }
    for (Item* patty : Patties()) {
        if (Holds(*targets, patty)) {
            return patty;
        }
    }
    return nullptr;
}

std::vector<Item*> BurgerMenuComposer::GetMenuBoardItems(int count, Item& target,
                                                         const CustomersOrder::ItemList& allTargets,
                                                         int /*page*/) {
    std::vector<Item*> others;
    for (Item* patty : Patties()) {
        if (!Holds(allTargets, patty) && !Item::Comparer.Equals(patty, &target)) {
            others.push_back(patty);
        }
    }
    // The target is added after the draw, so it is on the board exactly once: a count of 4 draws
    // up to three others, and a count of 0 still offers the target.
    std::vector<Item*> offered = ArrayExtensions::GetRandom(others, std::max(count - 1, 0), false);
    offered.push_back(&target);
    ArrayExtensions::Shuffle(offered);
    return offered;
}
