/*
 * Keeps the latest drag point and answers each request for a next position with a point
 * StepFactor() of the way there: at 0.25, a gap of 4 units gives a step of 1.
 */
#include "game/items/TouchPointDragProcessor.h"

#include "engine/physics/Rigidbody.h"

void TouchPointDragProcessor::Grab(engine::Rigidbody& rigidbody, engine::Vector3 position,
                                   engine::Vector3 grabPoint) {
    BaseHardDragProcessor::Grab(rigidbody, position, grabPoint);
    _dragPoint = position;
    rigidbody.SetPosition(position);
}

void TouchPointDragProcessor::Move(engine::Vector3 position) {
    _dragPoint = position;
}

engine::Vector3 TouchPointDragProcessor::GetNextPosition() {
    return engine::Vector3::LerpUnclamped(Item()->position(), _dragPoint, StepFactor());
}
