/*
 * Drags a body by the finger's shift since the grab. Grab must come first, since it stores the two
 * anchors that Move and GetNextPosition measure from.
 */
#include "game/items/AnchoredDragProcessor.h"

#include "engine/physics/Rigidbody.h"

AnchoredDragProcessor::AnchoredDragProcessor() {
    SetDragForce(40.0f);
    SetRadiusLimit(0.6f);
}

void AnchoredDragProcessor::Grab(engine::Rigidbody& rigidbody, engine::Vector3 position,
                                 engine::Vector3 grabPoint) {
    BaseHardDragProcessor::Grab(rigidbody, position, grabPoint);
    _inputAnchor = position;
    _itemAnchor = rigidbody.position();
    _currentShift = engine::Vector3::zero();
}

void AnchoredDragProcessor::Move(engine::Vector3 position) {
    _currentShift = position - _inputAnchor;
}

engine::Vector3 AnchoredDragProcessor::GetNextPosition() {
    engine::Vector3 target = _itemAnchor + _currentShift;
    if (engine::Vector3::Distance(_itemAnchor, target) > radiusLimit_) {
        // Cuts the shift to the radius but keeps its direction: with a limit of 0.6, a shift of
        // 1.5 ends 0.6 from the anchor.
        target = _itemAnchor + (target - _itemAnchor).normalized() * radiusLimit_;
    }
    return engine::Vector3::LerpUnclamped(Item()->position(), target, StepFactor());
}
