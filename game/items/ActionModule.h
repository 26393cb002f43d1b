#pragma once

#include "game/items/ItemModule.h"

/// A module with one action that tap invokers, triggers, interactions and boxes run without
/// knowing what it does.
class ActionModule : public ItemModule {
public:
    virtual void DoThing() = 0;
};
