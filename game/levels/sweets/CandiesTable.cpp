/*
 * Spreads the ordered candies over the table's generators and fills the remaining ones with other
 * candies. After a reset, the generators are put in random order; the first ones take one ordered
 * kind each, and the spare ones take kinds drawn from the trash items.
 */
#include "game/levels/sweets/CandiesTable.h"

#include "game/items/ItemsGenerator.h"

#include "libs/extensions/ArrayExtensions.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace {

using Tovik::Extensions::ArrayExtensions;

// Negative counts are raised to 0, since converting them to an unsigned size would ask for an
// enormous list.
void InitWithCopies(ItemsGenerator& generator, const engine::Ref<Item>& item, int copies) {
    const std::vector<engine::Ref<Item>> repeated(static_cast<std::size_t>(std::max(copies, 0)),
                                                  item);
    generator.InitWith(repeated, 0);
}

}  // namespace

void CandiesTable::InitGenerators(std::span<const engine::Ref<Item>> targetItems,
                                  int /*trashCount*/) {
    DeinitGenerators();
    const std::vector<ItemsGenerator*> all = GetItemsGenerators();
    // Drawing as many generators as there are amounts to shuffling them, so a kind is not tied to
    // a fixed place.
    const std::vector<ItemsGenerator*> generators =
        ArrayExtensions::GetRandom(all, static_cast<int>(all.size()), false);
    const ItemCounts counts = SeparateItems(targetItems);
    if (counts.size() > generators.size()) {
        engine::Log::Warning(engine::Format("{0}: {1} kinds of candy for {2} generators",
                                            gameObject().name(), counts.size(), generators.size()));
    }
    const std::size_t used = std::min(counts.size(), generators.size());
    for (std::size_t i = 0; i < used; ++i) {
        const auto& [item, ordered] = counts[i];
        // If 5 are ordered and the size gives 3, 5 are spawned; if 2 are ordered, the size's 3
        // are.
        InitWithCopies(*generators[i], item,
                       std::max(ordered, GenerationItemsCountFor(item.get())));
        // The copies keep the template's look.
        generators[i]->SetVariantionEnebled(false);
    }
    const int spare = static_cast<int>(generators.size() - used);
    if (spare == 0) {
        return;
    }
    const std::vector<engine::Ref<Item>> others = ArrayExtensions::GetRandom(
        GetTrashItems(Item::Category::Candies, targetItems), spare, false);
    // Runs over the kinds actually drawn, which may be fewer than the spare generators; those left
    // over are not initialised.
    for (std::size_t i = 0; i < others.size(); ++i) {
        InitWithCopies(*generators[used + i], others[i], GenerationItemsCountFor(others[i].get()));
    }
}
