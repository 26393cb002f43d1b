#pragma once

#include "game/levels/drinks/DrinkEnums.h"

#include "game/items/ItemModule.h"

/// The drink data of a catalogue drink: a drink is matched by its cup size and liquid alone.
class LiquidItemModule : public ItemModule {
public:
    ::CupSize CupSize() const { return _cupSize; }
    ::LiquidType LiquidType() const { return _liquidType; }
    void SetDrink(::CupSize size, ::LiquidType liquid) {
        _cupSize = size;
        _liquidType = liquid;
    }

private:
    ::CupSize _cupSize = ::CupSize::L;
    ::LiquidType _liquidType = ::LiquidType::Empty;
};
