#pragma once

#include "game/levels/burgers/BurgerLevelBase.h"

/// The burger: two sauce bottles, each with a fluid renderer of its own.
class BurgersLevel : public BurgerLevelBase {
public:
    BurgersLevel() { SetUIType(UIContainerType::Burger); }

    bool AppendFluids() const override { return false; }

protected:
    std::string TrackingName() const override { return "burger"; }
    std::vector<FluidBottleModule*> FluidBottleModules() const override {
        return SauceBottles(ItemCategory::BurgerSauces);
    }
    Item* BurgerTop() const override;
};
