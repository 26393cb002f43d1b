/*
 * Fills the brew table for one part from the ordered items. InitGenerators counts them, and
 * ChooseElixirs takes the elixirs out of those counts, so that only what remains competes for
 * generators. Generators left over get trash ingredients. The chosen elixirs are kept as
 * references for Elixirs() to hand out until the next InitGenerators call or a clone clears them.
 */
#include "game/levels/brew/BrewTable.h"

#include "game/levels/brew/ElixirBottle.h"
#include "game/levels/fluids/BottlesTableModule.h"

#include "game/flow/GameSaveData.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/ItemsLibrary.h"

#include "libs/extensions/ArrayExtensions.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

using Tovik::Extensions::ArrayExtensions;

// Returns a copy of the list; a missing library or category gives an empty one, and then no entry
// counts as an elixir.
std::vector<Item*> CatalogueElixirs() {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    const std::vector<Item*>* elixirs =
        library != nullptr ? library->GetItems(ItemCategory::BrewElixirs) : nullptr;
    return elixirs != nullptr ? *elixirs : std::vector<Item*>{};
}

bool Contains(const std::vector<Item*>& items, const Item* item) {
    return std::ranges::any_of(
        items, [item](const Item* other) { return Item::Comparer.Equals(other, item); });
}

}  // namespace

std::vector<FluidBottleModule*> BrewTable::Elixirs() const {
    std::vector<FluidBottleModule*> live;
    for (const engine::Ref<FluidBottleModule>& elixir : elixirs_) {
        if (FluidBottleModule* found = elixir.get()) {
            live.push_back(found);
        }
    }
    return live;
}

void BrewTable::ChooseElixirs(ItemCounts& counts) {
    const std::vector<Item*> catalogue = CatalogueElixirs();
    std::vector<Item*> chosen;
    // The predicate does two jobs: it records each elixir in `chosen` and returns true so the
    // entry leaves `counts`. Null items stay behind in `counts`.
    std::erase_if(counts, [&](const auto& entry) {
        Item* item = entry.first.get();
        if (item == nullptr || !Contains(catalogue, item)) {
            return false;
        }
        chosen.push_back(item);
        return true;
    });
    const BottlesTableModule* bottles = _bottles.get();
    const int slots = bottles != nullptr ? static_cast<int>(bottles->BottlePlacements().size()) : 0;
    // Random elixirs only top up the free slots: with 4 slots and 1 ordered elixir, 3 are drawn
    // from the rest. Ordered elixirs beyond the slot count are not trimmed.
    if (static_cast<int>(chosen.size()) < slots) {
        std::vector<Item*> others;
        std::ranges::copy_if(catalogue, std::back_inserter(others),
                             [&chosen](const Item* item) { return !Contains(chosen, item); });
        for (Item* picked :
             ArrayExtensions::GetRandom(others, slots - static_cast<int>(chosen.size()), false)) {
            chosen.push_back(picked);
        }
    }
    elixirs_.clear();
    // Walking the catalogue instead of `chosen` puts the bottles in catalogue order, so their
    // position does not show which ones were ordered.
    for (Item* elixir : catalogue) {
        if (Contains(chosen, elixir)) {
            elixirs_.emplace_back(&elixir->GetRequiredModule<ElixirBottle>(true));
        }
    }
}

void BrewTable::InitGenerators(std::span<const engine::Ref<Item>> targetItems, int /*trashCount*/) {
    DeinitGenerators();
    std::vector<ItemsGenerator*> generators = GetItemsGenerators();
    // Generators are filled front to back below, so the shuffle is what spreads ordered
    // ingredients and trash over the table.
    ArrayExtensions::Shuffle(generators);
    ItemCounts counts = SeparateItems(targetItems);
    // Must come before the size check: elixirs left in `counts` would use up generators meant for
    // ingredients.
    ChooseElixirs(counts);
    if (counts.size() > generators.size()) {
        engine::Log::Error(engine::Format(
            "{0} brew ingredients for {1} generators; the last ones are left out. Level = {2}.",
            counts.size(), generators.size(), GameSaveData::Instance().CurrentLevel()));
        counts.resize(generators.size());
    }
    std::size_t next = 0;
    for (const auto& [item, ordered] : counts) {
        // Never fewer on the table than the part asks for.
        const int copies = std::max(ordered, GenerationItemsCountFor(item.get()));
        generators[next++]->InitWith(Table::ItemList(static_cast<std::size_t>(copies), item), 0);
    }
    // `next` now equals the number of ordered ingredients: 6 generators and 4 ingredients leave 2
    // for trash.
    const int spare = static_cast<int>(generators.size() - next);
    if (spare <= 0) {
        return;
    }
    const std::vector<engine::Ref<Item>> trash = ArrayExtensions::GetRandom(
        GetTrashItems(Item::Category::BrewIngredients, targetItems), spare, false);
    for (const engine::Ref<Item>& item : trash) {
        const int copies = GenerationItemsCountFor(item.get());
        generators[next++]->InitWith(Table::ItemList(static_cast<std::size_t>(copies), item), 0);
    }
}

void BrewTable::OnCloned() {
    ItemsSizeBasedTable::OnCloned();
    // The choice belongs to the part played on the source table; a clone starts empty until its
    // own InitGenerators.
    elixirs_.clear();
}
