#pragma once

#include "game/items/ActionModule.h"

/// Knocks the item away from the viewer with one impulse: the feedback of a tap on an item that
/// may not be dragged.
class CameraHitAction : public ActionModule {
public:
    static constexpr float HitForce = 180.0f;

    void DoThing() override { Hit(); }
    // Needs the item's body and the game camera; without either it does nothing.
    void Hit();
};
