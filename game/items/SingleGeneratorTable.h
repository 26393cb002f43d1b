#pragma once

#include "game/items/TableWithTutorial.h"

#include "engine/core/Ref.h"

#include <functional>
#include <span>
#include <vector>

class ItemsGenerator;

/// A table that feeds every target and all the trash through one generator, topping the trash up
/// to the settings' minimum number of items.
class SingleGeneratorTable : public TableWithTutorial {
public:
    ItemsGenerator* Generator() const;
    void SetItemsGenerator(engine::Ref<ItemsGenerator> generator) { _itemsGenerator = generator; }

    ItemList Items() const override;
    bool IsItemsGenerated() const override;
    int GenerationLayer() const override;
    void SetGenerationLayer(int layer) override;
    // Raises the trash count so that targets plus trash reach MinItemsCountForDays.
    void InitWith(std::span<const engine::Ref<Item>> targetItems, int trashCount) override;
    void GenerateItems(std::function<void()> callback) override;
    std::vector<ItemsGenerator*> GetItemsGenerators() const override;
    void DestroyAllItems() override;
    void DestroyCollectedItems() override;
    void UnlinkItems(std::span<const engine::Ref<Item>> items) override;

protected:
    void OnDestroy() override;

private:
    engine::Ref<ItemsGenerator> _itemsGenerator;
};
