/*
 * Spreads a table's items over several generators, one distinct item per generator. InitGenerators
 * groups the target items, fills spare generators with other items of a category and gives each
 * generator its repeated item. GenerateItems then starts the generators and calls back once the
 * initialised ones have reported. The item queries and clean-up calls go through the live
 * generators, so destroyed ones drop out everywhere.
 */
#include "game/items/SeparatedGeneratorsTable.h"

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

// Compares with Item::Comparer, the same test by which SeparateItems groups items, so another
// instance of an equal item also matches.
bool ContainsEqual(std::span<const engine::Ref<Item>> items, const Item& item) {
    return std::ranges::any_of(items, [&item](const engine::Ref<Item>& other) {
        return Item::Comparer.Equals(other.get(), &item);
    });
}

}  // namespace

Table::ItemList SeparatedGeneratorsTable::Items() const {
    ItemList items;
    for (const ItemsGenerator* generator : GetItemsGenerators()) {
        // A generator with no list yet adds nothing; the others' items follow in generator order.
        if (const std::optional<ItemList>& generated = generator->GeneratedItems()) {
            items.insert(items.end(), generated->begin(), generated->end());
        }
    }
    return items;
}

bool SeparatedGeneratorsTable::IsItemsGenerated() const {
    // True as soon as one generator has generated, even if others have not; the callback of
    // GenerateItems marks the end of the whole run.
    return std::ranges::any_of(GetItemsGenerators(), [](const ItemsGenerator* generator) {
        return generator->IsItemsGenerated();
    });
}

int SeparatedGeneratorsTable::GenerationLayer() const {
    const std::vector<ItemsGenerator*> generators = GetItemsGenerators();
    // Reads the first live generator only, which speaks for the rest after SetGenerationLayer has
    // written the same layer to them.
    return generators.empty() ? 0 : generators.front()->GenerationLayer();
}

void SeparatedGeneratorsTable::SetGenerationLayer(int layer) {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        generator->SetGenerationLayer(layer);
    }
}

void SeparatedGeneratorsTable::InitWith(std::span<const engine::Ref<Item>> targetItems,
                                        int trashCount) {
    // The base initialisation follows even when InitGenerators has refused the items.
    InitGenerators(targetItems, trashCount);
    TableWithTutorial::InitWith(targetItems, trashCount);
}

void SeparatedGeneratorsTable::GenerateItems(std::function<void()> callback) {
    const std::vector<ItemsGenerator*> generators = GetItemsGenerators();
    const auto initialised = std::ranges::count_if(
        generators, [](const ItemsGenerator* generator) { return generator->IsInitialized(); });
    // Each run gets its own number, so late reports from an earlier run are ignored. The earlier
    // run's pending callback is replaced and won't be called.
    const unsigned run = ++run_;
    remaining_ = static_cast<int>(initialised);
    pendingCallback_ = std::move(callback);
    if (remaining_ == 0) {
        // Nothing to wait for. A refused part stays silent, as its generators do.
        std::function<void()> done = std::move(pendingCallback_);
        if (!isRefused_ && done) {
            done();
        }
        return;
    }
    // Generators may report after the table is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    const engine::Ref<SeparatedGeneratorsTable> self(*this);
    for (ItemsGenerator* generator : generators) {
        // Uninitialised generators end without reporting. The count is set before the calls: a
        // generator without delays reports inside its call.
        generator->GenerateItems([self, run] {
            if (SeparatedGeneratorsTable* table = self.get()) {
                table->OnGeneratorCompleted(run);
            }
        });
    }
}

void SeparatedGeneratorsTable::OnGeneratorCompleted(unsigned run) {
    // Drops reports from an older run and surplus reports after the count has reached zero.
    if (run != run_ || remaining_ <= 0) {
        return;
    }
    if (--remaining_ == 0) {
        // Taken out of the member before the call, so a callback that starts GenerateItems again
        // can store a new one undisturbed.
        std::function<void()> done = std::move(pendingCallback_);
        if (done) {
            done();
        }
    }
}

std::vector<ItemsGenerator*> SeparatedGeneratorsTable::GetItemsGenerators() const {
    std::vector<ItemsGenerator*> generators;
    generators.reserve(_itemsGenerators.size());
    for (const engine::Ref<ItemsGenerator>& generator : _itemsGenerators) {
        if (ItemsGenerator* live = generator.get()) {
            generators.push_back(live);
        }
    }
    return generators;
}

void SeparatedGeneratorsTable::DestroyAllItems() {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        generator->DestroyAllItems();
    }
}

void SeparatedGeneratorsTable::DestroyCollectedItems() {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        generator->DestroyCollectedItems();
    }
}

void SeparatedGeneratorsTable::UnlinkItems(std::span<const engine::Ref<Item>> items) {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        generator->UnlinkItems(items);
    }
}

// One for any item: InitGenerators uses it as the lower limit of copies when trashCount is
// negative, and as the base count of a trash entry.
int SeparatedGeneratorsTable::GenerationItemsCountFor(const Item* /*item*/) const {
    return 1;
}

void SeparatedGeneratorsTable::InitGenerators(std::span<const engine::Ref<Item>> targetItems,
                                              int trashCount) {
    // Generators that get no entry this time must not keep their former items, or GenerateItems
    // would count and wait for them too.
    DeinitGenerators();
    isRefused_ = false;
    ItemCounts counts = SeparateItems(targetItems);
    const std::vector<ItemsGenerator*> generators = GetItemsGenerators();
    // Each distinct item needs a generator of its own. On refusal nothing is handed out, and
    // isRefused_ keeps GenerateItems from reporting success when it has nothing to wait for.
    if (generators.size() < counts.size()) {
        engine::Log::Error(engine::Format("Cannot init {0} table /w too many items! Level: {1}",
                                          gameObject().name(),
                                          GameSaveData::Instance().CurrentLevel()));
        isRefused_ = true;
        return;
    }
    // Five generators and three distinct items leave two spare, to be filled with trash items.
    const std::size_t spare = generators.size() - counts.size();
    if (spare > 0) {
        Item::Category category = Item::Category::None;
        // The table's own category comes first; otherwise the first target item's category is
        // looked up. If neither is found, it stays None and GetTrashItems returns nothing.
        if (const std::optional<Item::Category> own = ItemsCategory()) {
            category = *own;
        } else if (!counts.empty() && counts.front().first) {
            const ItemsLibrary* library = ItemsLibrary::Instance();
            category = library != nullptr ? library->GetCategoryFor(counts.front().first->Id())
                                          : Item::Category::None;
        }
        // There may be fewer candidates than spare generators; those left over stay without items.
        const std::vector<engine::Ref<Item>> trash = ArrayExtensions::GetRandom(
            GetTrashItems(category, targetItems), static_cast<int>(spare), false);
        for (const engine::Ref<Item>& item : trash) {
            counts.emplace_back(item, GenerationItemsCountFor(item.get()));
        }
    }
    const std::vector<ItemsGenerator*> ordered = OrderedGenerators(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const auto& [item, count] = counts[i];
        // A non-negative trashCount adds further copies of the same item: a count of 2 with
        // trashCount 3 gives 5 copies. With trashCount -1 the count of 2 stands.
        const int copies = trashCount < 0 ? std::max(count, GenerationItemsCountFor(item.get()))
                                          : count + trashCount;
        const ItemList repeated(static_cast<std::size_t>(std::max(copies, 0)), item);
        // Zero trash is passed because the extra copies are already in the list.
        ordered[i]->InitWith(repeated, 0);
    }
}

std::vector<ItemsGenerator*> SeparatedGeneratorsTable::OrderedGenerators(
    std::size_t entries) const {
    std::vector<ItemsGenerator*> generators = GetItemsGenerators();
    if (!_isRandomOrder) {
        return generators;
    }
    // The last `used` generators of the array, shuffled, then the first ones in array order.
    const std::size_t used = std::min(entries, generators.size());
    // With generators A to E and three entries, C, D and E are shuffled and followed by A and B.
    // InitGenerators fills from the front, so A and B get nothing.
    const auto split = generators.end() - static_cast<std::ptrdiff_t>(used);
    std::vector<ItemsGenerator*> ordered(split, generators.end());
    ArrayExtensions::Shuffle(ordered);
    ordered.insert(ordered.end(), generators.begin(), split);
    return ordered;
}

void SeparatedGeneratorsTable::DeinitGenerators() {
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        generator->Deinit();
    }
}

// Groups equal items in order of first appearance, skipping destroyed ones: A, B, A becomes A with
// 2 and B with 1. The first item met stands for its group.
SeparatedGeneratorsTable::ItemCounts SeparatedGeneratorsTable::SeparateItems(
    std::span<const engine::Ref<Item>> targetItems) const {
    ItemCounts counts;
    counts.reserve(_itemsGenerators.size());
    for (const engine::Ref<Item>& item : targetItems) {
        const Item* live = item.get();
        if (live == nullptr) {
            continue;
        }
        const auto found = std::ranges::find_if(counts, [live](const auto& entry) {
            return Item::Comparer.Equals(entry.first.get(), live);
        });
        if (found != counts.end()) {
            ++found->second;
        } else {
            counts.emplace_back(item, 1);
        }
    }
    return counts;
}

// Lists the category's available items that equal none of the excluded ones, so a trash item can't
// be mistaken for a target. The result is empty for category None, without a library, or when the
// library has no list for the category.
std::vector<engine::Ref<Item>> SeparatedGeneratorsTable::GetTrashItems(
    Item::Category category, std::span<const engine::Ref<Item>> excludeItems) const {
    std::vector<engine::Ref<Item>> trash;
    const ItemsLibrary* library = ItemsLibrary::Instance();
    if (category == Item::Category::None || library == nullptr) {
        return trash;
    }
    const std::vector<Item*>* items = library->GetItems(category);
    if (items == nullptr) {
        return trash;
    }
    for (Item* item : *items) {
        if (item != nullptr && item->IsAvailable() && !ContainsEqual(excludeItems, *item)) {
            trash.emplace_back(item);
        }
    }
    return trash;
}

// Clears the run state so that a clone neither waits for the source table's generators nor calls
// its callback. Reports still under way hold a Ref to the source and go there.
void SeparatedGeneratorsTable::OnCloned() {
    TableWithTutorial::OnCloned();
    isRefused_ = false;
    run_ = 0;
    remaining_ = 0;
    pendingCallback_ = nullptr;
}
