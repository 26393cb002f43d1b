#pragma once

#include "game/items/NoInitTargetBox.h"

/// A box of the sorting table: its table sets it up, and items fall into it with a strong
/// downward pull.
class SortingBox : public NoInitTargetBox {
public:
    static constexpr engine::Vector3 ExtraPull{0.0f, -5.0f, 0.0f};

    engine::Vector3 GetSuckingVector() const override {
        return NoInitTargetBox::GetSuckingVector() + ExtraPull;
    }
};
