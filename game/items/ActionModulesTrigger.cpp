/*
 * Turns a physics contact into action calls: the action modules beside the entering collider are
 * gathered first and then run one by one. Each reference is resolved again just before its call,
 * and an object without modules does nothing.
 */
#include "game/items/ActionModulesTrigger.h"

#include "game/items/ActionModule.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <vector>

void ActionModulesTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    const engine::Collider* collider = other.get();
    if (collider == nullptr) {
        return;
    }
    std::vector<engine::Ref<ActionModule>> modules;
    for (ActionModule* module : collider->gameObject().GetComponents<ActionModule>()) {
        modules.emplace_back(module);
    }
    // One action may destroy the object of the next.
    for (const engine::Ref<ActionModule>& entry : modules) {
        if (ActionModule* module = entry.get()) {
            module->DoThing();
        }
    }
}
