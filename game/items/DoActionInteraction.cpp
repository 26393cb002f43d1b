/*
 * Runs a stored action module, provided the item interacted with owns it.
 */
#include "game/items/DoActionInteraction.h"

#include "game/items/ActionModule.h"
#include "game/items/Item.h"

#include <algorithm>

DoActionInteraction::DoActionInteraction(const DoActionInteraction& other)
    : InteractionModule(other) {
    engine::CopyAuthored(*this, other);
}

ActionModule* DoActionInteraction::AffectedItem() const {
    return _affectedItem.get();
}

void DoActionInteraction::Interact(::Item& target) {
    ActionModule* affected = _affectedItem.get();
    if (affected == nullptr) {
        return;
    }
    const std::vector<ActionModule*> modules = target.GetAllModules<ActionModule>();
    // Matches by address, so a different action of the same type on the target does not count.
    if (std::ranges::find(modules, affected) != modules.end()) {
        affected->DoThing();
    }
}
