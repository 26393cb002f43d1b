/*
 * Filters hits before CollisionInteraction handles them: excluded bodies are dropped, and the rest
 * pass by relative speed alone.
 */
#include "game/items/ForceCollisionInteraction.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

ForceCollisionInteraction::ForceCollisionInteraction(std::span<ActionModule* const> affectedItems,
                                                     float durability)
    : CollisionInteraction(affectedItems), _durability(durability) {}

void ForceCollisionInteraction::AddExcludedCollision(engine::Rigidbody* body) {
    _excludedCollisions.emplace_back(body);
}

void ForceCollisionInteraction::OnCollisionEnter(const engine::Collision& collision) {
    // A hit without a rigidbody cannot be excluded and goes straight to the speed test.
    if (const engine::Rigidbody* other = collision.rigidbody.get()) {
        const bool excluded = std::any_of(
            _excludedCollisions.begin(), _excludedCollisions.end(),
            [other](const engine::Ref<engine::Rigidbody>& body) { return body.get() == other; });
        if (excluded) {
            return;
        }
    }
    const float speed = collision.relativeVelocity.magnitude();
    // With the default durability of 10, speeds of 10 and 50.1 are ignored while 10.5 and 50 pass.
    if (_durability < speed && speed <= MaxSpeed) {
        CollisionInteraction::OnCollisionEnter(collision);
    }
}
