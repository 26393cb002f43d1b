/*
 * Finds a door at start and disables it, so it stays deaf to input until the action runs. DoThing
 * leads to Unlock, which enables the door and opens it.
 */
#include "game/items/LockDoorAction.h"

#include "game/items/DoorModule.h"
#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

DoorModule* LockDoorAction::Door() const {
    return _door.get();
}

void LockDoorAction::Unlock() {
    // Null before Start has run, when Start found no door, or once the door is destroyed.
    DoorModule* door = _door.get();
    if (door == nullptr) {
        return;
    }
    door->SetEnabled(true);
    door->Open();
}

void LockDoorAction::Start() {
    ActionModule::Start();
    const ::Item* item = Item();
    // Without an item the search starts from this module's own object.
    const engine::GameObject& owner = item != nullptr ? item->gameObject() : gameObject();
    DoorModule* door = owner.GetComponentInChildren<DoorModule>();
    _door = door;
    if (door == nullptr) {
        engine::Log::Warning("LockDoorAction on '" + gameObject().name() + "': no door to lock");
        return;
    }
    // A disabled input module is unsubscribed from the item's pointer events.
    door->SetEnabled(false);
}
