/*
 * Shrinks the owner to almost nothing and then deactivates it. The flag is never cleared, so later
 * calls do nothing, and the tween carries this module as its id so that OnDestroy can kill it.
 */
#include "game/levels/juice/BlenderItemDespawnAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

void BlenderItemDespawnAction::Despawn() {
    if (_isDespawnInProgress) {
        return;
    }
    _isDespawnInProgress = true;
    engine::Ref<engine::GameObject> owner(gameObject());
    engine::Tween::Scale(transform(), DespawnScale, DespawnTime)
        .SetEase(engine::Ease::OutSine)
        .SetId(engine::Ref<engine::Object>(this))
        .OnComplete([owner] {
            if (owner) {
                owner->SetActive(false);
            }
        });
}

void BlenderItemDespawnAction::OnDestroy() {
    engine::Tweens::Kill(engine::Ref<engine::Object>(this));
    ActionModule::OnDestroy();
}
