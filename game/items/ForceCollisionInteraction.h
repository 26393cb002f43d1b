#pragma once

#include "game/items/CollisionInteraction.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Rigidbody;
}

/// A collision interaction only for hits faster than its durability and at most 50 units/s, and
/// never with the excluded bodies.
class ForceCollisionInteraction : public CollisionInteraction {
public:
    static constexpr float MaxSpeed = 50.0f;

    ForceCollisionInteraction() = default;
    ForceCollisionInteraction(std::span<ActionModule* const> affectedItems, float durability);

    float Durability() const { return _durability; }
    void SetDurability(float value) { _durability = value; }
    void AddExcludedCollision(engine::Rigidbody* body);

    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    std::vector<engine::Ref<engine::Rigidbody>> _excludedCollisions;
    float _durability = 10.0f;
};
