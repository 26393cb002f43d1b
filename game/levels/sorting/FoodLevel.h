#pragma once

#include "game/flow/BaseLevel.h"

/// Base of the level types whose customer leaves with the catalogue's bag of food: ten samples
/// in an open bag, shown a little higher on the result screen.
class FoodLevel : public BaseLevel {
public:
    static constexpr int BagItemsCount = 10;
    static constexpr float BagOffsetY = 0.25f;

    float ResultScreenOrderOffsetY() const override { return BagOffsetY; }

protected:
    FoodLevel() = default;

    int FinalOrderItemsCount() const override { return BagItemsCount; }

    // A copy of the catalogue bag at the customer-box position; the order does not matter and
    // the lid keeps its authored pose. Null without a bag in the catalogue.
    TargetBox* CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                        const CustomersOrder& order) override;
};
