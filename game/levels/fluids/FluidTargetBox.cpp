/*
 * Records the bottle module of each collected item and later hands over the liquid renderers for
 * display. The list holds references rather than raw pointers, and Bottles() drops the dead ones
 * before use. TakeBottleFluids() works from that filtered list.
 */
#include "game/levels/fluids/FluidTargetBox.h"

#include "game/levels/fluids/FluidBottleModule.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/fluid/FluidRendererSettings.h"

void FluidTargetBox::OnItemCollected(::Item& collectedItem) {
    // Taken before the base call, so that an item destroyed during it is noticed and not touched
    // afterwards.
    const engine::Ref<::Item> item(collectedItem);
    TargetBox::OnItemCollected(collectedItem);
    if (!item) {
        return;
    }
    if (auto* bottle = collectedItem.gameObject().GetComponentInChildren<FluidBottleModule>(true)) {
        _bottles.emplace_back(bottle);
    }
}

std::vector<FluidBottleModule*> FluidTargetBox::Bottles() const {
    std::vector<FluidBottleModule*> live;
    for (const engine::Ref<FluidBottleModule>& bottle : _bottles) {
        if (FluidBottleModule* found = bottle.get()) {
            live.push_back(found);
        }
    }
    return live;
}

TargetBox::BottleFluids FluidTargetBox::TakeBottleFluids() {
    BottleFluids fluids;
    for (FluidBottleModule* bottle : Bottles()) {
        engine::FluidParticleRenderer* renderer = bottle->FluidParticleRenderer();
        engine::FluidRendererSettings* settings = bottle->RendererData();
        // Both or neither are added, so renderers[i] and rendererData[i] belong to the same
        // bottle.
        if (renderer != nullptr && settings != nullptr) {
            fluids.renderers.emplace_back(renderer);
            fluids.rendererData.emplace_back(settings);
        }
        // Runs even for a bottle that gave no renderer. The list itself is kept, so Bottles()
        // still reports these bottles.
        if (::Item* item = bottle->Item()) {
            item->gameObject().SetActive(false);
        }
    }
    return fluids;
}

void FluidTargetBox::OnCloned() {
    TargetBox::OnCloned();
    _bottles.clear();
}
