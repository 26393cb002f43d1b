/*
 * Adds a short scale bounce of the graphics to what BaseBox does when an item is collected or
 * thrown out. The instance bounces do nothing without graphics and otherwise pass them to the
 * static ones, which work on whatever transform they are given. Every bounce carries the same
 * tween id.
 */
#include "game/items/BounceableBox.h"

#include "game/flow/GameSettings.h"
#include "game/shared/InputModuleType.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

using PlexaTools::Extensions::TweenPresets;

bool IsTapMode() {
    const GameSettings* settings = GameSettings::Instance();
    // Without settings the mode counts as not tap, so the box throws refused items out.
    return settings != nullptr && settings->InputModuleType() == InputModuleType::Tap;
}

}  // namespace

engine::Transform* BounceableBox::Graphics() const {
    return _graphics.get();
}

void BounceableBox::ThrowItemOut() {
    // In tap mode a refused item stays where it lies unless the box insists.
    if (_forceThrowOut || !IsTapMode()) {
        BaseBox::ThrowItemOut();
        BounceIn();
    }
}

void BounceableBox::OnItemCollected(::Item& collectedItem) {
    BaseBox::OnItemCollected(collectedItem);
    // The kill has to come first: the new bounce gets the same id and would be stopped with the
    // old ones.
    engine::Tweens::Kill(BounceTweenId);
    BounceOut(CollectBounceDelay);
}

void BounceableBox::BounceOut(float delay) {
    if (engine::Transform* graphics = _graphics.get()) {
        BounceOut(*graphics, delay);
    }
}

void BounceableBox::BounceIn() {
    if (engine::Transform* graphics = _graphics.get()) {
        BounceIn(*graphics);
    }
}

void BounceableBox::BounceOut(engine::Transform& target, float delay) {
    TweenPresets::TweenBounceSimple(target, BounceOutScale, BounceTime, delay).SetId(BounceTweenId);
}

void BounceableBox::BounceIn(engine::Transform& target) {
    TweenPresets::TweenBounceSimple(target, BounceInScale, BounceTime).SetId(BounceTweenId);
}
