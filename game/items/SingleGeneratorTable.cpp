/*
 * Forwards the table operations to one generator and adds the tutorial set-up on top. InitWith
 * prepares the generator and then hooks the tutorial to it, so it has to run before GenerateItems
 * for the first spawned item to reach the hint. Queries without a generator give empty, false or
 * 0.
 */
#include "game/items/SingleGeneratorTable.h"

#include "game/flow/GameSettings.h"
#include "game/items/ItemsGenerator.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"

ItemsGenerator* SingleGeneratorTable::Generator() const {
    return _itemsGenerator.get();
}

// Returns a copy of the list, so a caller can destroy or unlink items while walking the result.
Table::ItemList SingleGeneratorTable::Items() const {
    const ItemsGenerator* generator = Generator();
    if (generator == nullptr || !generator->GeneratedItems()) {
        return {};
    }
    return *generator->GeneratedItems();
}

bool SingleGeneratorTable::IsItemsGenerated() const {
    const ItemsGenerator* generator = Generator();
    return generator != nullptr && generator->IsItemsGenerated();
}

int SingleGeneratorTable::GenerationLayer() const {
    const ItemsGenerator* generator = Generator();
    return generator != nullptr ? generator->GenerationLayer() : 0;
}

void SingleGeneratorTable::SetGenerationLayer(int layer) {
    if (ItemsGenerator* generator = Generator()) {
        generator->SetGenerationLayer(layer);
    }
}

void SingleGeneratorTable::InitWith(std::span<const engine::Ref<Item>> targetItems,
                                    int trashCount) {
    const int targets = static_cast<int>(targetItems.size());
    if (const GameSettings* settings = GameSettings::Instance()) {
        const int minimum = settings->MinItemsCountForDays();
        // With a minimum of 20, 6 targets and 4 trash items make 10, so the trash count becomes
        // 14; with 30 trash items it stays 30. Without settings the count is used as given.
        if (trashCount + targets < minimum) {
            trashCount = minimum - targets;
        }
    }
    ItemsGenerator* generator = Generator();
    VENDEL_FAIL_COND(generator == nullptr, "table '" + gameObject().name() + "' has no generator");
    generator->InitWith(targetItems, trashCount);
    TableWithTutorial::InitWith(targetItems, trashCount);
}

void SingleGeneratorTable::GenerateItems(std::function<void()> callback) {
    ItemsGenerator* generator = Generator();
    // Without a generator the callback does not run, so nobody is told that the items are out.
    VENDEL_FAIL_COND(generator == nullptr, "table '" + gameObject().name() + "' has no generator");
    generator->GenerateItems(std::move(callback));
}

std::vector<ItemsGenerator*> SingleGeneratorTable::GetItemsGenerators() const {
    if (ItemsGenerator* generator = Generator()) {
        return {generator};
    }
    return {};
}

void SingleGeneratorTable::DestroyAllItems() {
    if (ItemsGenerator* generator = Generator()) {
        generator->DestroyAllItems();
    }
}

void SingleGeneratorTable::DestroyCollectedItems() {
    if (ItemsGenerator* generator = Generator()) {
        generator->DestroyCollectedItems();
    }
}

void SingleGeneratorTable::UnlinkItems(std::span<const engine::Ref<Item>> items) {
    if (ItemsGenerator* generator = Generator()) {
        generator->UnlinkItems(items);
    }
}

void SingleGeneratorTable::OnDestroy() {
    if (ItemsGenerator* generator = Generator()) {
        // The generator is an object of its own and may outlive the table, so the hook is removed
        // before the base class is torn down.
        generator->ItemGenerated.Unsubscribe(*this, &TableWithTutorial::OnItemGenerated);
    }
    TableWithTutorial::OnDestroy();
}
