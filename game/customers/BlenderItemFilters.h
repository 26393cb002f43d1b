#pragma once

class Item;

/// Turns a catalogue item into what the blender accepts.
class BlenderItemFilters {
public:
    // The item itself when it has a colour; else its half item when that has one; else null.
    static Item* TryGetItemForBlender(Item& item);
};
