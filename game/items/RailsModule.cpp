/*
 * Turns drags, taps and direct calls into a target point on a rail, kept in _newPosition, and
 * walks the item's kinematic body towards it in FixedUpdate while _isMoving is set. Start must run
 * first, as it computes the world-space rail that the rest relies on; until then the rail length
 * is zero and drags and taps are ignored.
 */
#include "game/items/RailsModule.h"

#include "game/items/Item.h"
#include "game/flow/GameCamera.h"

#include "libs/math/Math3d.h"

#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace {

// The camera ray is taken as a line this long for the nearest-point search.
constexpr float RayLength = 100.0f;

}  // namespace

// Start reads these points once, so a later call leaves the world-space rail as it was.
void RailsModule::SetRailPoints(engine::Vector3 startLocal, engine::Vector3 endLocal) {
    _startPointLocal = startLocal;
    _endPointLocal = endLocal;
}

// Like MoveToTheEnd, needs Start to have run: before that the world-space ends are still zero
// vectors.
void RailsModule::MoveToTheStart() {
    _newPosition = _startPointGlobal;
    _isMoving = true;
}

void RailsModule::MoveToTheEnd() {
    _newPosition = _endPointGlobal;
    _isMoving = true;
}

bool RailsModule::IsCloserToTheStart() const {
    if (!HasRail()) {
        return true;
    }
    const float distance = engine::Vector3::Distance(transform().position(), _startPointGlobal);
    // On a rail of length 2, an item 0.8 from the start gives 0.4 and counts as closer; exactly
    // halfway does not. HasRail above rules out a division by zero.
    return distance / _railLength < 0.5f;
}

// Finds the point of the shifted input line nearest to the camera ray, clamps it to that line's
// ends, then takes the shift off again to land on the real rail. For a rail from 0 to 2 with a
// shift of 0.5, the input line runs from 0.5 to 2.5; a finger at 3 is clamped to 2.5 and gives 2.
engine::Vector3 RailsModule::CalculatePosition(engine::Vector3 touchPosition) const {
    const GameCamera* gameCamera = GameCamera::Instance();
    const engine::Camera* camera = gameCamera != nullptr ? gameCamera->Camera() : nullptr;
    if (camera == nullptr) {
        return _newPosition;
    }
    const engine::Ray ray = camera->ScreenPointToRay(touchPosition);
    // Parallel lines leave the point at zero, which the clamp then puts on the nearer end.
    engine::Vector3 onInput;
    Tovik::Math3d::ClosestPointOnLine(onInput, _startInputGlobal, _inputVector, ray.origin,
                                      ray.direction * RayLength);
    const engine::Vector3 clamped =
        Tovik::Math3d::ProjectPointOnLineSegment(_startInputGlobal, _endInputGlobal, onInput);
    return clamped - _inputShiftVector;
}

void RailsModule::Awake() {
    InputItemModule::Awake();
    if (::Item* item = Item()) {
        item->SetIsKinematic(true);
    }
}

void RailsModule::Start() {
    InputItemModule::Start();
    // A rail on a root object is authored in world space.
    const engine::Transform* parent = transform().parent();
    _startPointGlobal =
        parent != nullptr ? parent->TransformPoint(_startPointLocal) : _startPointLocal;
    _endPointGlobal = parent != nullptr ? parent->TransformPoint(_endPointLocal) : _endPointLocal;
    const engine::Vector3 rail = _endPointGlobal - _startPointGlobal;
    _railLength = rail.magnitude();
    _inputShiftVector = rail.normalized() * _inputShift;
    _startInputGlobal = _startPointGlobal + _inputShiftVector;
    _endInputGlobal = _endPointGlobal + _inputShiftVector;
    _inputVector = _endInputGlobal - _startInputGlobal;
    // Only the target is set, not _isMoving, so the item stays where it was placed until something
    // starts a move.
    _newPosition = _startPointGlobal;
}

void RailsModule::FixedUpdate() {
    InputItemModule::FixedUpdate();
    if (!_isMoving) {
        return;
    }
    ::Item* item = Item();
    engine::Rigidbody* body = item != nullptr ? item->Rigidbody() : nullptr;
    if (body == nullptr) {
        _isMoving = false;
        return;
    }
    const engine::Vector3 position = body->position();
    // A target 0.5 away takes steps of 0.2, 0.2 and 0.1; a later step then finds the body there
    // and can end the move.
    if (position != _newPosition) {
        // The kinematic move lands at the physics step that follows this hook.
        body->MovePosition(engine::Vector3::MoveTowards(position, _newPosition, Damper));
    } else if (!item->IsDragging()) {
        // During a drag the flag stays set even at the target, because OnItemDragged changes only
        // the target and would not restart the motion.
        _isMoving = false;
    }
}

void RailsModule::OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) {
    InputItemModule::OnItemDragBegan(draggedItem, eventData);
    if (HasRail()) {
        _isMoving = true;
    }
}

void RailsModule::OnItemDragged(::Item& draggedItem, engine::PointerEventData& eventData) {
    InputItemModule::OnItemDragged(draggedItem, eventData);
    if (HasRail()) {
        _newPosition = CalculatePosition({eventData.position.x, eventData.position.y, 0.0f});
    }
}

void RailsModule::OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) {
    InputItemModule::OnItemTapped(draggedItem, eventData);
    if (!_enabledTapToMove || draggedItem.IsDragging() || !HasRail()) {
        return;
    }
    // Sends the item to the opposite end; from exactly halfway it goes to the start.
    _newPosition = IsCloserToTheStart() ? _endPointGlobal : _startPointGlobal;
    _isMoving = true;
}
