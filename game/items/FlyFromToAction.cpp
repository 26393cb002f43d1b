/*
 * Plays one flight from the pose recorded in Awake to the end pose: a local rotation tween runs
 * beside a sequence of flight and bounce, which raises ActionCompleted when it finishes. _flown
 * turns down further FlyTo calls until ReturnToStartPosition stops both tweens and restores the
 * recorded pose.
 */
#include "game/items/FlyFromToAction.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {
using PlexaTools::Extensions::TweenPresets;
}

void FlyFromToAction::SetEndLocalPose(engine::Vector3 position, engine::Vector3 eulerAngles) {
    _toLocalPosition = position;
    _toLocalRotation = eulerAngles;
}

void FlyFromToAction::Awake() {
    ActionModule::Awake();
    _fromLocalPosition = transform().localPosition();
    _fromLocalRotation = transform().localRotation();
}

void FlyFromToAction::FlyTo() {
    if (_flown) {
        return;
    }
    _flown = true;
    engine::Transform& self = transform();
    _rotationTween =
        engine::Tween::RotateLocal(self, _toLocalRotation, FlyTime).SetEase(engine::Ease::InSine);
    // The end is turned into world space once, here, so a parent that moves during the flight does
    // not carry the target along.
    const engine::Transform* parent = self.parent();
    const engine::Vector3 end =
        parent != nullptr ? parent->TransformPoint(_toLocalPosition) : _toLocalPosition;
    const engine::Ref<FlyFromToAction> owner(this);
    _flySequence = engine::Sequence::Create()
                       .Append(TweenPresets::TweenFlyTo(self, end, FlyTime, 0.0f, 0.0f)
                                   .SetEase(engine::Ease::InSine))
                       .Append(TweenPresets::TweenBounceSimple(self, BounceScale, BounceTime))
                       .AppendCallback([owner] {
                           if (FlyFromToAction* live = owner.get()) {
                               live->ActionCompleted.Raise();
                           }
                       });
}

void FlyFromToAction::ReturnToStartPosition() {
    // Both tweens have to stop before the pose is written, or their next step would overwrite it.
    TweenPresets::TryKill(_rotationTween);
    engine::TweenRef sequence = _flySequence;
    TweenPresets::TryKill(sequence);
    _flySequence = {};
    _flown = false;
    transform().SetLocalPosition(_fromLocalPosition);
    transform().SetLocalRotation(_fromLocalRotation);
}
