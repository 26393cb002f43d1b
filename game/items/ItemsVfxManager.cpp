/*
 * Attaches a copy of an effect to items as the generator spawns them, optionally limited to one
 * item template. The generator's ItemGenerated event starts the work. If removal is enabled, each
 * item that received a copy is also watched through its Collected event, and collection stops the
 * effect and then destroys its object.
 */
#include "game/items/ItemsVfxManager.h"

#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"

#include "framework/ui/Vfx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

PlexaTools::Vfx* ItemsVfxManager::Vfx() const {
    return _vfx.get();
}

Item* ItemsVfxManager::OnlyFor() const {
    return _onlyFor.get();
}

void ItemsVfxManager::Awake() {
    GeneratorModule::Awake();
    if (ItemsGenerator* owner = Generator()) {
        owner->ItemGenerated.Subscribe(*this, &ItemsVfxManager::OnItemGenerated);
    }
}

void ItemsVfxManager::OnDestroy() {
    if (ItemsGenerator* owner = Generator()) {
        owner->ItemGenerated.Unsubscribe(*this, &ItemsVfxManager::OnItemGenerated);
    }
    GeneratorModule::OnDestroy();
}

void ItemsVfxManager::OnItemGenerated(Item& item) {
    // The comparison goes by item id, so a spawned copy matches the template it came from.
    if (const Item* onlyFor = _onlyFor.get(); onlyFor != nullptr && !(item == *onlyFor)) {
        return;
    }
    const PlexaTools::Vfx* effect = _vfx.get();
    if (effect == nullptr) {
        engine::Log::Warning("ItemsVfxManager: no effect to attach on " + gameObject().name());
        return;
    }
    const engine::Ref<engine::GameObject> copy =
        engine::Instantiate(effect->gameObject(), &item.transform());
    if (engine::GameObject* live = copy.get()) {
        // Puts the copy at the item's own origin, whatever local offset the effect template
        // carries.
        live->transform().ResetLocal();
    }
    if (_removeAfterCollection) {
        item.Collected.Subscribe(*this, &ItemsVfxManager::OnItemCollected);
    }
}

void ItemsVfxManager::OnItemCollected(Item& item) {
    // One collection takes one effect; a later spawn of the same item subscribes again.
    item.Collected.Unsubscribe(*this, &ItemsVfxManager::OnItemCollected);
    // No reference to the copy is kept from spawning, so the effect is looked up on the item
    // again.
    PlexaTools::Vfx* effect = item.gameObject().GetComponentInChildren<PlexaTools::Vfx>();
    if (effect == nullptr) {
        return;
    }
    // The callback may run after the effect object is gone, for instance destroyed along with its
    // item. A Ref then reads as null, where a raw pointer would dangle.
    const engine::Ref<engine::GameObject> effectObject(&effect->gameObject());
    effect->Stop([effectObject] {
        if (engine::GameObject* live = effectObject.get()) {
            engine::Destroy(live);
        }
    });
}
