#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <string>

class FluidBottleModule;
class Item;

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

/// How one pourable bottle looks and what identifies it.
struct BottleLook {
    const char* resource = "";
    const char* id = "";
    const char* shownName = "";
    engine::Color colour;
    // Bottles of one settings asset share a fluid renderer when their level appends.
    const char* rendererSettings = "fluids/Liquid";
};

/// A small catalogue good: a sphere or a box with a body, a look and an item.
struct GoodLook {
    const char* resource = "";
    const char* id = "";
    const char* shownName = "";
    engine::Color colour;
    engine::Vector3 size;  // x alone: a sphere of that radius
    bool isBox = false;
};

// The item parts of a bottle with its plain particle stream (which lands in cups: it collides)
// and its simulated liquid; the module is the given kind.
void BuildBottle(engine::GameObject& root, const BottleLook& look, FluidBottleModule& bottle);
Item& BuildGood(engine::GameObject& root, const GoodLook& look);

}  // namespace content
