#pragma once

#include "game/items/InteractionModule.h"

#include "engine/core/Ref.h"

class ActionModule;

/// An interaction that runs one authored action, and only when that action belongs to the item
/// the collectible was released over.
class DoActionInteraction : public InteractionModule {
public:
    DoActionInteraction() = default;
    explicit DoActionInteraction(ActionModule* affectedItem) : _affectedItem(affectedItem) {}
    DoActionInteraction(const DoActionInteraction& other);

    ActionModule* AffectedItem() const;
    void SetAffectedItem(ActionModule* module) { _affectedItem = module; }

    void Interact(::Item& target) override;

private:
    engine::Ref<ActionModule> _affectedItem;
};
