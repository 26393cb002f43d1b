#pragma once

class Item;

/// Shared operations on the game's items.
class VendelExtensions {
public:
    // Switches an item between dragging within the room (with the grab push) and a tap that
    // only plays the camera-hit feedback. The four modules are fetched, or added when missing,
    // on every call; switching back to dragging leaves the tap invoker's action as it is.
    static void SetDraggable(Item& item, bool canDrag);
};
