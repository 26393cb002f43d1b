#pragma once

#include "game/levels/burgers/BurgerTargetBoxBase.h"

/// The plate of the horror burger, with the horror counters.
class TrashBurgerTargetBox : public BurgerTargetBoxBase {
public:
    UiOptions TargetsUiOptions() const override {
        return UiOptions::HorrorCounters | UiOptions::ShowHorrorBackground;
    }
};
