#pragma once

#include "game/items/CollisionInteraction.h"

/// A collision interaction that runs each affected module at most once.
class OneTimeCollisionInteraction : public CollisionInteraction {
public:
    using CollisionInteraction::CollisionInteraction;

protected:
    void InvokeInteraction(ActionModule& module) override;
};
