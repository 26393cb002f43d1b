#pragma once

#include "game/items/ActionModule.h"

#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRef.h"

/// Flies its object once, on an arc, to an authored local pose and bounces it there; the order
/// box's lid closes this way.
class FlyFromToAction : public ActionModule {
public:
    static constexpr float FlyTime = 0.9f;
    static constexpr float BounceTime = 0.5f;
    static constexpr float BounceScale = 1.1f;

    engine::Event<> ActionCompleted;

    // The end pose, in the parent's space; authored.
    engine::Vector3 EndLocalPosition() const { return _toLocalPosition; }
    engine::Vector3 EndLocalRotation() const { return _toLocalRotation; }
    void SetEndLocalPose(engine::Vector3 position, engine::Vector3 eulerAngles);
    bool IsFlown() const { return _flown; }

    void Awake() override;
    void DoThing() override { FlyTo(); }
    void FlyTo();
    // Stops a flight where it is, without its callbacks, and puts the object back at once.
    void ReturnToStartPosition();

private:
    engine::Vector3 _toLocalPosition{};
    engine::Vector3 _toLocalRotation{};
    engine::Vector3 _fromLocalPosition{};
    engine::Quaternion _fromLocalRotation = engine::Quaternion::identity();
    bool _flown = false;
    engine::TweenRef _rotationTween;
    engine::Sequence _flySequence;
};
