#pragma once

#include "game/items/TableWithTutorial.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"

#include <functional>
#include <span>
#include <vector>

class Insect;
class InsectsTableModule;
class ItemsGenerator;

namespace engine {
class GameObject;
class PointerEventData;
}  // namespace engine

namespace Tovik {
class Area;
}

/// The sorting table: it holds several layouts of generators and boxes, chooses the one that
/// fits the order's kinds, spawns every kind from every generator and gives each kind its box.
/// Spoiled sorting marks the spoiled items and may bring insects onto the boxes' areas. A part
/// plays on copies of the layout's boxes, which stay inactive themselves.
class SortingTable : public TableWithTutorial {
public:
    // Items of each kind per generator on the player's first sorting level.
    static constexpr int TutorialItemsCount = 7;

    /// One kind's generator, box and insects area.
    struct BoxSetup {
        engine::Ref<ItemsGenerator> Generator;
        engine::Ref<TargetBox> Box;
        engine::Ref<Tovik::Area> InsectsArea;
    };

    /// One layout: its root, inactive until chosen, and one entry per kind it sorts.
    struct TableSetup {
        engine::Ref<engine::GameObject> Root;
        std::vector<BoxSetup> Boxes;
    };

    engine::Event<> FirstItemDrag;

    SortingTable() = default;
    // The authored layouts only; the part's state starts fresh.
    SortingTable(const SortingTable& other);
    ~SortingTable() override;

    // Authored
    void SetInsectsModule(InsectsTableModule* module);
    void SetSpoiledItemsVfx(engine::Ref<engine::GameObject> vfx) { _spoiledItemsVfx = vfx; }
    void SetSetups(std::vector<TableSetup> setups) { _setups = std::move(setups); }
    const std::vector<TableSetup>& Setups() const { return _setups; }

    // Run-time state
    bool IsSpoiledSorting() const { return _isSpoiledSorting; }
    const engine::Guid& SpoiledItemId() const { return _spoiledItemId; }
    const std::vector<engine::Ref<ItemsGenerator>>& ActiveGenerators() const {
        return _activeGenerators;
    }
    const std::vector<engine::Ref<Insect>>& InsectsToMove() const { return _insectsToMove; }

    // Table operations, over the active generators.
    ItemList Items() const override;
    bool IsItemsGenerated() const override;
    int GenerationLayer() const override;
    void SetGenerationLayer(int layer) override;
    void InitWith(std::span<const engine::Ref<Item>> targetItems, int trashCount) override;
    // Runs the callback once every initialised active generator has reported; at once when
    // none is initialised.
    void GenerateItems(std::function<void()> callback) override;
    std::vector<ItemsGenerator*> GetItemsGenerators() const override;
    void DestroyAllItems() override;
    void DestroyCollectedItems() override;
    void UnlinkItems(std::span<const engine::Ref<Item>> items) override;

    TutorialTableModule* TutorialModule() override;
    void OnItemGenerated(Item& item) override;

    // The insects of the other box walk over to the spoiled box's area.
    void OnSpoiledBoxTargetCompleted();

protected:
    void OnCloned() override;

private:
    // The layout and how many items of each kind every generator spawns.
    std::pair<const TableSetup*, int> ChooseSetup(std::size_t kinds) const;
    void DetectSpoiledPair(std::span<const engine::Ref<Item>> targetItems);
    void ClearPreviousPart();
    TargetBox* CopyBox(const BoxSetup& setup);
    void SpawnInsects(const BoxSetup& setup, TargetBox& box);
    void OnItemDragBegan(Item& item, engine::PointerEventData& data);
    void OnGeneratorCompleted(unsigned run);

    // Authored
    engine::Ref<InsectsTableModule> _insectsModule;
    engine::Ref<engine::GameObject> _spoiledItemsVfx;
    std::vector<TableSetup> _setups;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<SortingTable>(&SortingTable::_insectsModule,
                                              &SortingTable::_spoiledItemsVfx,
                                              &SortingTable::_setups);
    }

    // Run-time state
    std::vector<engine::Ref<ItemsGenerator>> _activeGenerators;
    std::vector<engine::Ref<Insect>> _insectsToMove;
    std::vector<engine::Ref<Insect>> spawnedInsects_;
    engine::Ref<Tovik::Area> _spoiledArea;
    bool _isSpoiledSorting = false;
    engine::Guid _spoiledItemId;
    unsigned run_ = 0;
    int remaining_ = 0;
    std::function<void()> pendingCallback_;
};
