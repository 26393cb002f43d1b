#pragma once

#include "game/items/InteractionModule.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Ref.h"

#include <tuple>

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
    // Authored
    engine::Ref<ActionModule> _affectedItem;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<DoActionInteraction>(&DoActionInteraction::_affectedItem);
    }
};
