#pragma once

#include "game/items/TargetBox.h"

/// An order box that its level sets up itself: the order initialisation does nothing.
class NoInitTargetBox : public TargetBox {
public:
    using TargetBox::InitWith;
    void InitWith(const CustomersOrder& order) override;
};
