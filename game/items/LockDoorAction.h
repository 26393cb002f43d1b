#pragma once

#include "game/items/ActionModule.h"

#include "engine/core/Ref.h"

class DoorModule;

/// Keeps the item's door shut and deaf to input until its action unlocks and opens it.
class LockDoorAction : public ActionModule {
public:
    DoorModule* Door() const;

    void DoThing() override { Unlock(); }
    // Does nothing without a door.
    void Unlock();

    // Finds the door on the item's object or below it and switches it off.
    void Start() override;

private:
    engine::Ref<DoorModule> _door;
};
