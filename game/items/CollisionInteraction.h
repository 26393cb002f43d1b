#pragma once

#include "game/items/ItemModule.h"

#include "engine/core/Ref.h"

#include <span>
#include <vector>

class ActionModule;

namespace engine {
struct Collision;
}

/// Runs an affected action module when the item's body starts touching that module's object.
class CollisionInteraction : public ItemModule {
public:
    CollisionInteraction() = default;
    explicit CollisionInteraction(std::span<ActionModule* const> affectedItems);

    void SetAffectedItems(std::span<ActionModule* const> modules);
    const std::vector<engine::Ref<ActionModule>>& AffectedItems() const { return _affectedItems; }

    // The first live module in list order whose object is the other side's object; at most one
    // per collision.
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    virtual void InvokeInteraction(ActionModule& module);

    std::vector<engine::Ref<ActionModule>> _affectedItems;
};
