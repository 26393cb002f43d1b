#include "game/items/OneTimeCollisionInteraction.h"

#include "game/items/ActionModule.h"

#include <algorithm>

void OneTimeCollisionInteraction::InvokeInteraction(ActionModule& module) {
    const engine::Ref<ActionModule> used = &module;
    // Removed first: the action may collide again or change the list.
    const auto it = std::find(_affectedItems.begin(), _affectedItems.end(), used);
    if (it != _affectedItems.end()) {
        _affectedItems.erase(it);
    }
    module.DoThing();
}
