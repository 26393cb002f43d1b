/*
 * Sends a grabbed body straight to each drag point and tweens it home on release. Move and Free do
 * nothing without a live body from Grab.
 */
#include "game/items/UiDragProcessor.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

void UiDragProcessor::Grab(engine::Rigidbody& rigidbody, engine::Vector3 /*position*/,
                           engine::Vector3 /*grabPoint*/) {
    _item = &rigidbody;
    // A glide still running from an earlier release would otherwise pull against the new drag.
    engine::Tweens::KillTarget(engine::Ref<engine::Object>(&rigidbody));
}

void UiDragProcessor::Move(engine::Vector3 position) {
    if (engine::Rigidbody* body = _item.get()) {
        body->MovePosition(position);
    }
}

void UiDragProcessor::Free() {
    engine::Rigidbody* body = _item.get();
    // Cleared first, so a late Move cannot disturb the glide.
    _item = nullptr;
    if (body == nullptr) {
        return;
    }
    const engine::Transform* parent = body->transform().parent();
    const engine::Vector3 home =
        parent != nullptr ? parent->position() : body->transform().position();
    engine::Tween::BodyMove(*body, home, ReturnSeconds).SetEase(engine::Ease::OutExpo);
}
