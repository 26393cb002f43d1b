/*
 * Keeps a list of action modules and, when a collision starts, runs the one that sits on the
 * object that was hit.
 */
#include "game/items/CollisionInteraction.h"

#include "game/items/ActionModule.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

CollisionInteraction::CollisionInteraction(std::span<ActionModule* const> affectedItems) {
    SetAffectedItems(affectedItems);
}

void CollisionInteraction::SetAffectedItems(std::span<ActionModule* const> modules) {
    _affectedItems.assign(modules.begin(), modules.end());
}

void CollisionInteraction::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject.get();
    if (other == nullptr) {
        return;
    }
    for (const engine::Ref<ActionModule>& entry : _affectedItems) {
        ActionModule* module = entry.get();
        // Entries whose module has been destroyed read as null and are passed over, so they need
        // not be removed from the list.
        if (module != nullptr && &module->gameObject() == other) {
            // Goes through the virtual method, so a subclass can change what a hit does without
            // repeating the search.
            InvokeInteraction(*module);
            return;
        }
    }
}

void CollisionInteraction::InvokeInteraction(ActionModule& module) {
    module.DoThing();
}
