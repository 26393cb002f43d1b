#pragma once

#include "game/flow/BaseLevel.h"

/// Base of the two mini-games whose customer leaves with the catalogue's candies box: eleven
/// samples in an open box, shown a little higher on the result screen.
class SweetsLevel : public BaseLevel {
public:
    static constexpr int CandiesBoxItemsCount = 11;
    static constexpr float CandiesBoxOffsetY = 0.15f;

    float ResultScreenOrderOffsetY() const override { return CandiesBoxOffsetY; }

protected:
    SweetsLevel() = default;

    int FinalOrderItemsCount() const override { return CandiesBoxItemsCount; }

    // A copy of the catalogue's candies box at the customer-box position; the order does not
    // matter and the lid keeps its authored pose. Null without a candies box in the catalogue.
    TargetBox* CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                        const CustomersOrder& order) override;
};
