/*
 * Attaches an add-on to the first tagged ball that touches it, then announces it.
 */
#include "game/levels/insects/AreaAddonItem.h"

#include "libs/components/Area.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

void AreaAddonItem::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    engine::Collider* ball = other.get();
    if (ball == nullptr || !ball->CompareTag(BallTag)) {
        return;
    }
    transform().SetParent(&ball->transform(), true);
    if (engine::Collider* own = _collider.get()) {
        // Off from here on, so that a further touch does not attach it again.
        own->SetEnabled(false);
    }
    // Needs the new parent: the position is now relative to the ball, so (0, 1, 0) becomes (0,
    // 0.7, 0).
    transform().SetLocalPosition(transform().localPosition() * StickPull);
    // Raised last, so listeners find the add-on already in place.
    Collected.Raise(*this);
}
