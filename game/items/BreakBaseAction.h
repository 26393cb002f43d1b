#pragma once

#include "game/items/ActionModule.h"

/// An action that breaks its item, once.
class BreakBaseAction : public ActionModule {
public:
    // Set by the first Break; a broken item never breaks again.
    bool isBroken = false;

    void DoThing() override { Break(); }
    // True when this call broke the item, false when it was already broken. Subclasses start
    // with this test and mark.
    virtual bool Break();
};
