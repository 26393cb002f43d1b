/*
 * Puts copies of bottles into the table's slots and keeps track of the one in hand. Each copy
 * reports its take and drop to the table, which drops the active bottle when another is taken.
 */
#include "game/levels/fluids/BottlesTableModule.h"

#include "game/levels/fluids/BottleModule.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

BottleModule* BottlesTableModule::InstantiateBottleTo(const BottleModule& source, int idx) {
    if (idx < 0 || idx >= static_cast<int>(_bottlePlacements.size())) {
        return nullptr;
    }
    engine::Transform* slot = _bottlePlacements[static_cast<std::size_t>(idx)].get();
    if (slot == nullptr) {
        return nullptr;
    }
    BottleModule* bottle = engine::Instantiate(source, slot);
    if (bottle == nullptr) {
        return nullptr;
    }
    Tovik::Extensions::EngineClassesExtensions::Reset(bottle->transform(), 0.0f);
    const engine::Transform* placement = _targetOrderPlacement.get();
    // Without an order placement the bottle aims at its own slot.
    bottle->SetAnchor(placement != nullptr ? placement->position() : slot->position());
    bottle->Took.Subscribe(*this, &BottlesTableModule::OnBottleTook);
    bottle->Dropped.Subscribe(*this, &BottlesTableModule::OnBottleDropped);
    return bottle;
}

void BottlesTableModule::OnBottleTook(TakeDropAction& bottle) {
    auto* taken = dynamic_cast<BottleModule*>(&bottle);
    BottleModule* active = _activeBottle.get();
    if (active != nullptr && active != taken) {
        active->Drop(true);
    }
    // Stored only after the old bottle is dropped, because OnBottleDropped clears the field when
    // that bottle reports.
    _activeBottle = taken;
}

void BottlesTableModule::OnBottleDropped(TakeDropAction& bottle) {
    // A drop reported by a bottle that is no longer the active one must not clear its successor.
    if (_activeBottle.get() == &bottle) {
        _activeBottle = {};
    }
}

void BottlesTableModule::OnCloned() {
    engine::Behaviour::OnCloned();
    _activeBottle = {};
}
