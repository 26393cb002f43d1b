/*
 * Slides an object along its local x with a tween towards a stored end. Awake places it at the
 * stored start, but Sparkle moves it from wherever it then is, so Preview goes back to the start
 * first.
 */
#include "framework/ui/Sparkable.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace PlexaTools {

void Sparkable::Sparkle(std::function<void()> callback) {
    engine::TweenRef tween = engine::Tween::MoveLocalX(transform(), _to, _duration).SetEase(_ease);
    // Calling an empty std::function throws, so only a set one is attached.
    if (callback) {
        tween.OnComplete(std::move(callback));
    }
}

void Sparkable::StoreFrom() {
    _from = transform().localPosition().x;
}

void Sparkable::StoreTo() {
    _to = transform().localPosition().x;
}

void Sparkable::Preview() {
    PlaceAtStart();
    Sparkle({});
}

void Sparkable::Awake() {
    engine::Behaviour::Awake();
    PlaceAtStart();
}

void Sparkable::PlaceAtStart() {
    engine::Vector3 position = transform().localPosition();
    position.x = _from;
    transform().SetLocalPosition(position);
}

}  // namespace PlexaTools
