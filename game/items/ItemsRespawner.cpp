/*
 * Starts a new generator run when the linked box reports a collection and nothing from the last
 * run is left to collect. Subscribe attaches the handler on Awake or when the box is replaced
 * later, and OnDestroy detaches it. The box actually listened to is remembered apart from the
 * linked one, so the old subscription can still be removed after the link has changed.
 */
#include "game/items/ItemsRespawner.h"

#include "game/items/BaseBox.h"
#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"

#include <algorithm>

BaseBox* ItemsRespawner::LinkedBox() const {
    return _linkedBox.get();
}

void ItemsRespawner::SetLinkedBox(engine::Ref<BaseBox> box) {
    _linkedBox = box;
    // Before Awake only the reference is stored, and Awake subscribes to whichever box is set by
    // then.
    if (hasAwoken()) {
        Subscribe();
    }
}

void ItemsRespawner::Awake() {
    GeneratorModule::Awake();
    Subscribe();
}

void ItemsRespawner::OnDestroy() {
    Unsubscribe();
    GeneratorModule::OnDestroy();
}

void ItemsRespawner::Subscribe() {
    // Dropping the previous subscription first keeps one collection from triggering the handler
    // twice.
    Unsubscribe();
    if (BaseBox* box = _linkedBox.get()) {
        subscription_ = box->ItemCollected.Subscribe([this](Item& item) { OnItemCollected(item); },
                                                     engine::Ref<engine::Object>(this));
        subscribedBox_ = _linkedBox;
    }
}

void ItemsRespawner::Unsubscribe() {
    if (BaseBox* box = subscribedBox_.get()) {
        box->ItemCollected.Unsubscribe(subscription_);
    }
    subscribedBox_ = nullptr;
    subscription_ = {};
}

void ItemsRespawner::OnItemCollected(Item& /*item*/) {
    ItemsGenerator* owner = Generator();
    // One run at a time: a respawn asked for while the last one still spawns is dropped.
    if (owner == nullptr || owner->IsGenerating()) {
        return;
    }
    const std::optional<ItemsGenerator::ItemList>& generated = owner->GeneratedItems();
    // Destroyed items count as collected, so they cannot block the respawn. A missing or empty
    // list also passes.
    const bool allCollected =
        !generated || std::ranges::all_of(*generated, [](const engine::Ref<Item>& item) {
            const Item* live = item.get();
            return live == nullptr || live->IsCollected();
        });
    if (allCollected) {
        owner->GenerateItems(nullptr);
    }
}
