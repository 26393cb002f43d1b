#pragma once

#include "game/levels/burgers/BurgerLevelBase.h"

/// The horror burger: four sauce bottles and the vignette from start to end.
class TrashBurgerLevel : public BurgerLevelBase {
public:
    TrashBurgerLevel() { SetUIType(UIContainerType::Horror); }

    void StartLevel(Table& table, std::span<const engine::Ref<::TargetBox>> boxes) override;
    void PrepareLevelToEnd() override;

protected:
    std::string TrackingName() const override { return "horror_burger"; }
    std::vector<FluidBottleModule*> FluidBottleModules() const override {
        return SauceBottles(ItemCategory::HorrorBurgerSauces);
    }
    int BottlesCount() const override { return 4; }
    Item* BurgerTop() const override;
};
