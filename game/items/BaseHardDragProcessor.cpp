/*
 * Drags a body by taking it over as kinematic and moving it once per fixed step to the point the
 * subclass supplies. Each step's displacement goes into a ring of seven, and Free turns the mean
 * of that ring into an impulse. Free also clears the ring, its index and the held body, so the
 * next drag starts from zeros.
 */
#include "game/items/BaseHardDragProcessor.h"

#include "game/items/DragInputManager.h"

#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

void BaseHardDragProcessor::Init() {
    _dragHistory.fill(engine::Vector3::zero());
}

void BaseHardDragProcessor::Grab(engine::Rigidbody& rigidbody, engine::Vector3 /*position*/,
                                 engine::Vector3 /*grabPoint*/) {
    item_ = engine::Ref<engine::Rigidbody>(&rigidbody);
    // Free needs the body's own setting to restore it, so it is read before the next line
    // overwrites it.
    _isKinematicDrag = rigidbody.isKinematic();
    rigidbody.SetIsKinematic(true);
}

void BaseHardDragProcessor::Move(engine::Vector3 /*position*/) {}

void BaseHardDragProcessor::FixedUpdate() {
    engine::Rigidbody* body = item_.get();
    if (body == nullptr) {
        return;
    }
    const engine::Vector3 next = GetNextPosition();
    _dragHistory[_historyIdx] = next - body->position();
    _historyIdx = (_historyIdx + 1) % HistoryLength;
    body->MovePosition(next);
}

void BaseHardDragProcessor::Free() {
    if (engine::Rigidbody* body = item_.get()) {
        if (!_isKinematicDrag) {
            body->SetIsKinematic(false);
        }
        // Slots not written during this drag are zero and still count, so a short drag throws
        // weaker.
        engine::Vector3 mean = engine::Vector3::zero();
        for (const engine::Vector3& step : _dragHistory) {
            mean += step;
        }
        // Two steps of 0.7 along x and five empty slots give 1.4 / 7 = 0.2, an impulse of 50.
        mean = mean / static_cast<float>(HistoryLength);
        const DragInputManager* manager = DragInputManager::Instance();
        const bool onCameraPlane =
            manager != nullptr &&
            manager->DragPlaneDirection() == DragInputManager::PlaneDirection::Camera;
        if (onCameraPlane) {
            mean.x = -mean.x;
        } else {
            mean.y = 0.0f;
            body->SetVelocity(engine::Vector3::zero());
        }
        body->AddForce(mean * ThrowForce, engine::ForceMode::Impulse);
    }
    _dragHistory.fill(engine::Vector3::zero());
    _historyIdx = 0;
    item_ = nullptr;
}

float BaseHardDragProcessor::StepFactor() const {
    // With the default force of 40, a fixed step of 0.01 s covers 0.4 of the way, and from 0.025 s
    // on the clamp holds it at 1.
    return engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * dragForce_);
}
