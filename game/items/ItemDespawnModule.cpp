/*
 * Hides the item's object, either at once or after a shrink whose final callback switches it off.
 * While the shrink runs, a flag turns further calls into no-ops. The tween carries an id made from
 * this module, by which OnDestroy finds it.
 */
#include "game/items/ItemDespawnModule.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

ItemDespawnModule::ItemDespawnModule(const ItemDespawnModule& other) : ActionModule(other) {
    engine::CopyAuthored(*this, other);
}

void ItemDespawnModule::DoThing() {
    if (_isDespawnInProgress) {
        return;
    }
    ::Item* item = Item();
    // A module with no bound item hides its own object.
    engine::GameObject& target = item != nullptr ? item->gameObject() : gameObject();
    if (!_isAnimated) {
        target.SetActive(false);
        return;
    }
    _isDespawnInProgress = true;
    // A Ref, since the object may be destroyed during the 0.8 second shrink.
    const engine::Ref<engine::GameObject> object(&target);
    engine::Sequence::Create()
        .Append(engine::Tween::Scale(target.transform(), ShrinkScale, ShrinkDuration)
                    .SetEase(engine::Ease::OutSine))
        .AppendCallback([this, object] {
            if (engine::GameObject* live = object.get()) {
                live->SetActive(false);
            }
            _isDespawnInProgress = false;
        })
        .SetId(engine::TweenId(engine::Ref<ItemDespawnModule>(this)));
}

void ItemDespawnModule::OnDestroy() {
    // The callback captures this, so it must not run after the module is gone.
    engine::Tweens::Kill(engine::TweenId(engine::Ref<ItemDespawnModule>(this)));
    ActionModule::OnDestroy();
}
