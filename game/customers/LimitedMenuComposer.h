#pragma once

#include "game/customers/MenuComposer.h"

/// The default composer: once the player has unlocked an order category, only the first two
/// distinct targets of a part are asked for.
class LimitedMenuComposer : public MenuComposer {
public:
    explicit LimitedMenuComposer(CustomersOrder& order) : MenuComposer(order) {}

    int LimitProcessedTargets() const override;
};
