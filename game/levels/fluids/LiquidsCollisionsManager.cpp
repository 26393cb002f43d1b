/*
 * Makes collected items collide with the liquid through a chain of events: Awake() listens to the
 * generator, each generated item is then listened to, and its collection adds the fluid collider.
 * Items generated before Awake() are not followed.
 */
#include "game/levels/fluids/LiquidsCollisionsManager.h"

#include "game/flow/GameSaveData.h"
#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"

#include "libs/extensions/EngineClassesExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidRigidbody.h"

void LiquidsCollisionsManager::Awake() {
    // The generator has to be on this same object.
    ItemsGenerator& generator =
        Tovik::Extensions::EngineClassesExtensions::GetRequiredComponent<ItemsGenerator>(
            gameObject());
    generator.ItemGenerated.Subscribe(*this, &LiquidsCollisionsManager::OnItemGenerated);
}

void LiquidsCollisionsManager::OnItemGenerated(Item& item) {
    item.Collected.Subscribe(*this, &LiquidsCollisionsManager::OnItemCollected);
}

void LiquidsCollisionsManager::OnItemCollected(Item& item) {
    // Read at each collection, so a changed setting affects later collections only.
    if (!GameSaveData::Instance().IsRealisticLiquids()) {
        return;
    }
    // An item collected again keeps the one collider it got the first time.
    engine::FluidCollider& collider = item.gameObject().GetOrAddComponent<engine::FluidCollider>();
    // Set on every collection, so a reused collider also gets the current material.
    collider.SetMaterial(_fluidItemsMaterial.get());
    // The body is optional; an item without one still gets its collider.
    if (auto* body = item.gameObject().GetComponent<engine::FluidRigidbody>()) {
        body->SetKinematicForParticles(true);
    }
}
