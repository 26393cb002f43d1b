/*
 * Holds the authored set-up of the burger table and the one position it has to remember while
 * running. The special items and the special generator count work as a pair: the first says which
 * ordered items are kept apart, the second how many generators at the end of the list receive
 * them. The camera, bottles and board are handed out as plain pointers that may be null, so
 * callers must check them.
 */
#pragma once

#include "game/items/ItemsSizeBasedTable.h"
#include "game/levels/fluids/BottlesTableModule.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

#include <vector>

/// The burger table: the ordered common parts and trash share the common cells, special items
/// (buns) take the last generators; a cutting board carries the burger to the sauce bottles.
class BurgerTable : public ItemsSizeBasedTable {
public:
    // Authored set-up
    void SetSpecialItems(std::vector<engine::Ref<Item>> items) { _specialItems = std::move(items); }
    const std::vector<engine::Ref<Item>>& SpecialItems() const { return _specialItems; }
    int SpecialGeneratorsCount() const { return _specialGeneratorsCount; }
    void SetSpecialGeneratorsCount(int value) { _specialGeneratorsCount = value; }
    engine::Camera* SaucesCamera() const { return _saucesCamera.get(); }
    void SetSaucesCamera(engine::Ref<engine::Camera> value) { _saucesCamera = value; }
    BottlesTableModule* Bottles() const { return _bottles.get(); }
    void SetBottles(engine::Ref<BottlesTableModule> value) { _bottles = value; }
    engine::Transform* CuttingBoard() const { return _cuttingBoard.get(); }
    void SetCuttingBoard(engine::Ref<engine::Transform> value) { _cuttingBoard = value; }
    void SetItemsCategory(Item::Category value) { _itemsCategory = value; }

    std::optional<Item::Category> ItemsCategory() const override { return _itemsCategory; }
    void Awake() override;
    void InitGenerators(std::span<const engine::Ref<Item>> targetItems, int trashCount) override;

private:
    // Matches through the item comparer, not by address.
    bool IsSpecial(const Item& item) const;

    std::vector<engine::Ref<Item>> _specialItems;
    // Counted from the end of the generator list; at 0 an ordered special item has no cell and is
    // reported as an error.
    int _specialGeneratorsCount = 0;
    engine::Ref<engine::Camera> _saucesCamera;
    engine::Ref<BottlesTableModule> _bottles;
    engine::Ref<engine::Transform> _cuttingBoard;
    // The category that trash for the free common cells is drawn from.
    Item::Category _itemsCategory = Item::Category::BurgerParts;

    // Run-time state
    engine::Vector3 _cuttingBoardDefaultPosition{};
};
