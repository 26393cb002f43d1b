#pragma once

#include "game/items/ItemsSizeBasedTable.h"
#include "game/levels/fluids/BottlesTableModule.h"

#include "engine/core/Ref.h"

#include <vector>

class FluidBottleModule;

/// The brew table: one generator per ordered ingredient, trash ingredients in the rest, and the
/// elixir bottles for its slots: the ordered ones and random others.
class BrewTable : public ItemsSizeBasedTable {
public:
    // Authored set-up
    BottlesTableModule* Bottles() const { return _bottles.get(); }
    void SetBottles(engine::Ref<BottlesTableModule> value) { _bottles = value; }

    // The elixir bottle templates chosen for the part, in catalogue order.
    std::vector<FluidBottleModule*> Elixirs() const;

    std::optional<Item::Category> ItemsCategory() const override {
        return Item::Category::BrewIngredients;
    }
    void InitGenerators(std::span<const engine::Ref<Item>> targetItems, int trashCount) override;

protected:
    void OnCloned() override;

private:
    // Moves the ordered elixirs out of `counts`, adds random others up to the slots.
    void ChooseElixirs(ItemCounts& counts);

    engine::Ref<BottlesTableModule> _bottles;
    std::vector<engine::Ref<FluidBottleModule>> elixirs_;
};
