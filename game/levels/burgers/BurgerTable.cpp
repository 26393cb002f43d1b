/*
 * Deals the ordered parts out to the generators of the burger table. The generator list is read as
 * two runs: common cells first, special cells at the end. Ordered items are grouped with their
 * counts and split between the runs, free common cells are filled with trash, and each generator
 * then gets its list. The cutting board goes back to its starting place on every new deal, from
 * the position remembered in Awake.
 */
#include "game/levels/burgers/BurgerTable.h"

#include "game/flow/GameSaveData.h"
#include "game/items/ItemsGenerator.h"

#include "libs/extensions/ArrayExtensions.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace {
using Tovik::Extensions::ArrayExtensions;
}  // namespace

void BurgerTable::Awake() {
    ItemsSizeBasedTable::Awake();
    // Has to be read before anything moves the board, since each InitGenerators call restores this
    // position.
    if (const engine::Transform* board = _cuttingBoard.get()) {
        _cuttingBoardDefaultPosition = board->localPosition();
    }
}

bool BurgerTable::IsSpecial(const Item& item) const {
    return std::ranges::any_of(_specialItems, [&item](const engine::Ref<Item>& special) {
        return Item::Comparer.Equals(special.get(), &item);
    });
}

// The trash count passed in is ignored: the number of trash kinds follows from the common cells
// the order leaves free.
void BurgerTable::InitGenerators(std::span<const engine::Ref<Item>> targetItems,
                                 int /*trashCount*/) {
    DeinitGenerators();
    if (engine::Transform* board = _cuttingBoard.get()) {
        board->SetLocalPosition(_cuttingBoardDefaultPosition);
    }
    ItemCounts common;
    ItemCounts special;
    for (const auto& [item, ordered] : SeparateItems(targetItems)) {
        if (IsSpecial(*item)) {
            // Special items get exactly the ordered number, with no extra pieces.
            special.emplace_back(item, ordered);
        } else {
            // Never fewer on the table than the part asks for.
            common.emplace_back(item, std::max(ordered, GenerationItemsCountFor(item.get())));
        }
    }
    const std::vector<ItemsGenerator*> generators = GetItemsGenerators();
    const int cells = std::max(static_cast<int>(generators.size()) - _specialGeneratorsCount, 0);
    const int commonCount = static_cast<int>(common.size());
    if (commonCount > cells) {
        engine::Log::Error(engine::Format("List of items exceeds the number of cells. Level = {0}.",
                                          GameSaveData::Instance().CurrentLevel()));
    } else if (commonCount < cells) {
        // Neither ordered parts nor special items may be drawn as trash, or a cell could offer a
        // second supply of the same item.
        std::vector<engine::Ref<Item>> exclude(targetItems.begin(), targetItems.end());
        exclude.insert(exclude.end(), _specialItems.begin(), _specialItems.end());
        const Item::Category category = _itemsCategory;
        for (const engine::Ref<Item>& trash : ArrayExtensions::GetRandom(
                 GetTrashItems(category, exclude), cells - commonCount, false)) {
            common.emplace_back(trash, GenerationItemsCountFor(trash.get()));
        }
    }
    // Fewer than cells when too little trash was found, and capped at cells when the order has too
    // many kinds.
    const int used = std::min(static_cast<int>(common.size()), cells);
    // Takes the common cells nearest the special ones. With 9 generators, 2 of them special, and 5
    // common kinds, cells is 7 and generators 2 to 6 are used, while 0 and 1 get no list.
    std::vector<ItemsGenerator*> order(generators.begin() + (cells - used),
                                       generators.begin() + cells);
    // Shuffled before the special generators are appended, so those keep their places at the end.
    ArrayExtensions::Shuffle(order);
    order.insert(order.end(), generators.begin() + cells, generators.end());
    std::vector<Table::ItemList> lists(order.size());
    const auto add = [&lists](std::size_t at, const engine::Ref<Item>& item, int count) {
        lists[at].insert(lists[at].end(), static_cast<std::size_t>(std::max(count, 0)), item);
    };
    // Parts beyond the cells share the common cells: an ordered part is never left out.
    for (std::size_t i = 0; i < common.size() && used > 0; ++i) {
        // With 7 cells and 9 kinds, kinds 7 and 8 wrap round to lists 0 and 1.
        add(i % static_cast<std::size_t>(used), common[i].first, common[i].second);
    }
    for (std::size_t i = 0; i < special.size(); ++i) {
        const std::size_t specials = order.size() - static_cast<std::size_t>(used);
        if (specials == 0) {
            engine::Log::Error(
                engine::Format("{0}: no special cell for an ordered part", gameObject().name()));
            break;
        }
        // Special items beyond the last special cell share it: three items on two cells land in
        // special cells 0, 1 and 1.
        add(static_cast<std::size_t>(used) + std::min(i, specials - 1), special[i].first,
            special[i].second);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!lists[i].empty()) {
            order[i]->InitWith(lists[i], 0);
        }
    }
}
