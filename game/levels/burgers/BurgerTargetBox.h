#pragma once

#include "game/levels/burgers/BurgerTargetBoxBase.h"

/// The plate of the plain burger: all parts shown, the burger raised in its handed box.
class BurgerTargetBox : public BurgerTargetBoxBase {
public:
    engine::Vector3 ResultBoxShift() const override { return {0.0f, 0.17f, 0.0f}; }
    UiOptions TargetsUiOptions() const override {
        return UiOptions::ShowAllItems | UiOptions::JointedAnimations;
    }
};
