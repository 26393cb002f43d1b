#pragma once

#include "game/items/Item.h"
#include "game/items/TableWithTutorial.h"

#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class ItemsGenerator;

/// A table that gives every distinct target item a generator of its own and fills spare
/// generators with trash of the targets' category.
class SeparatedGeneratorsTable : public TableWithTutorial {
public:
    // Each distinct item (by item equality) with its count, in order of first occurrence.
    using ItemCounts = std::vector<std::pair<engine::Ref<Item>, int>>;
    using GeneratorList = std::vector<engine::Ref<ItemsGenerator>>;

    // Authored set-up; the order of the generators matters.
    const GeneratorList& ItemsGenerators() const { return _itemsGenerators; }
    void SetItemsGenerators(GeneratorList generators) { _itemsGenerators = std::move(generators); }
    bool IsRandomOrder() const { return _isRandomOrder; }
    void SetIsRandomOrder(bool value) { _isRandomOrder = value; }

    // Table operations
    // Every generator's items, in array order.
    ItemList Items() const override;
    bool IsItemsGenerated() const override;
    // The first generator's layer; 0 without generators.
    int GenerationLayer() const override;
    void SetGenerationLayer(int layer) override;
    void InitWith(std::span<const engine::Ref<Item>> targetItems, int trashCount) override;
    // Runs the callback once, after the last initialised generator's last item. A part that
    // gave the generators nothing to spawn reports at once; a refused part never reports.
    void GenerateItems(std::function<void()> callback) override;
    std::vector<ItemsGenerator*> GetItemsGenerators() const override;
    void DestroyAllItems() override;
    void DestroyCollectedItems() override;
    void UnlinkItems(std::span<const engine::Ref<Item>> items) override;

    // Overridable operations, in slot order after the tutorial table's.
    // The category spare generators draw trash from; none takes the first target's.
    virtual std::optional<Item::Category> ItemsCategory() const { return std::nullopt; }
    // Copies per generator when the trash count is negative, and copies of each trash item.
    virtual int GenerationItemsCountFor(const Item* item) const;
    virtual void InitGenerators(std::span<const engine::Ref<Item>> targetItems, int trashCount);

    void DeinitGenerators();
    ItemCounts SeparateItems(std::span<const engine::Ref<Item>> targetItems) const;
    // The available items of the category not among excludeItems (item equality), in catalogue
    // order; empty for None.
    std::vector<engine::Ref<Item>> GetTrashItems(
        Item::Category category, std::span<const engine::Ref<Item>> excludeItems = {}) const;

protected:
    void OnCloned() override;

private:
    // The generators in the order entries are handed out.
    std::vector<ItemsGenerator*> OrderedGenerators(std::size_t entries) const;
    void OnGeneratorCompleted(unsigned run);

    GeneratorList _itemsGenerators;
    bool _isRandomOrder = true;

    // The last part was refused (too many distinct items): nothing will report.
    bool isRefused_ = false;
    // Completions still awaited by the current run, which stale completions never touch.
    unsigned run_ = 0;
    int remaining_ = 0;
    std::function<void()> pendingCallback_;
};
