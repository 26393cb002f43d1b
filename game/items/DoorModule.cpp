/*
 * Turns drags and taps into target positions for a hinge joint's spring and leaves the actual
 * swing to physics. Start fixes the closed and opened points in world space, with the rail between
 * them. A drag projects the pointer's camera ray onto that rail and maps the result to the joint
 * limits, while a tap looks at the current spring target to choose between opening and closing.
 * Drags, taps, Open and Close all write through SetSpringTarget.
 */
#include "game/items/DoorModule.h"

#include "game/items/Item.h"
#include "game/flow/GameCamera.h"

#include "libs/extensions/NumericExtensions.h"
#include "libs/math/Math3d.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/Camera.h"

namespace {

// The camera ray is taken as a line this long for the nearest-point search.
constexpr float RayLength = 100.0f;

}  // namespace

void DoorModule::Reset() {
    _joint = &gameObject().GetOrAddComponent<engine::HingeJoint>();
}

engine::HingeJoint* DoorModule::Joint() const {
    return _joint.get();
}

void DoorModule::SetJoint(engine::HingeJoint* joint) {
    _joint = joint;
}

void DoorModule::SetOpeningPoints(engine::Vector3 closedLocal, engine::Vector3 openedLocal) {
    _closedPointLocal = closedLocal;
    _openedPointLocal = openedLocal;
}

void DoorModule::Open() {
    if (const engine::HingeJoint* joint = _joint.get()) {
        SetSpringTarget(joint->limits().min);
    }
}

void DoorModule::Close() {
    if (const engine::HingeJoint* joint = _joint.get()) {
        SetSpringTarget(joint->limits().max);
    }
}

bool DoorModule::IsOpened() const {
    if (!HasTravel()) {
        return false;
    }
    // HasTravel has already established that the joint exists and that the limits differ, so
    // neither the dereference nor the division below needs its own check.
    const engine::JointLimits limits = _joint->limits();
    const float target = _joint->spring().targetPosition;
    // Judged by the spring's target, not by how far the door has swung, so the answer changes as
    // soon as a new target is set. With limits 0 and 90, a target of 30 gives 0.33 and counts as
    // open, while 45 gives 0.5 and counts as closed.
    return (target - limits.min) / (limits.max - limits.min) < 0.5f;
}

float DoorModule::CalculateDoorAngle(engine::Vector3 touchPosition) const {
    const engine::HingeJoint* joint = _joint.get();
    if (joint == nullptr) {
        return 0.0f;
    }
    const GameCamera* gameCamera = GameCamera::Instance();
    const engine::Camera* camera = gameCamera != nullptr ? gameCamera->Camera() : nullptr;
    if (camera == nullptr) {
        // Handing back the current target makes a drag without a camera leave the door alone.
        return joint->spring().targetPosition;
    }
    const engine::Ray ray = camera->ScreenPointToRay(touchPosition);
    engine::Vector3 onRail;
    // The rail is searched as an endless line, so the point can land past either end; the checks
    // below bring it back into range.
    Tovik::Math3d::ClosestPointOnLine(onRail, _closedPointGlobal, _openingRail, ray.origin,
                                      ray.direction * RayLength);
    const float length = _openingRailLength;
    float fromOpened = engine::Vector3::Distance(onRail, _openedPointGlobal);
    const float fromClosed = engine::Vector3::Distance(_closedPointGlobal, onRail);
    // Beyond the opened point the door stays open, beyond the closed point closed, however far:
    // the side is the one of the farther end, so a long overshoot past the opened point cannot
    // read as one past the closed point.
    if (fromClosed > length && fromClosed > fromOpened) {
        fromOpened = 0.0f;
    } else if (fromOpened > length) {
        fromOpened = length;
    }
    const engine::JointLimits limits = joint->limits();
    // Distance 0 from the opened point gives the lower limit and the full length gives the upper
    // one. With limits 0 and 90 and length 2, a distance of 0.5 gives 22.5.
    return Tovik::Extensions::NumericExtensions::Map(fromOpened, 0.0f, length, limits.min,
                                                     limits.max);
}

void DoorModule::Start() {
    InputItemModule::Start();
    if (_joint.get() == nullptr) {
        engine::Log::Warning("DoorModule on '" + gameObject().name() +
                             "': no hinge joint, the door stays as it is");
    }
    const engine::Transform& self = transform();
    // Taken once, so the rail stays still while the door turns. This also runs without a joint, so
    // one set later can be dragged.
    _closedPointGlobal = self.TransformPoint(_closedPointLocal);
    _openedPointGlobal = self.TransformPoint(_openedPointLocal);
    _openingRail = _openedPointGlobal - _closedPointGlobal;
    _openingRailLength = _openingRail.magnitude();
}

void DoorModule::OnItemDragged(::Item& draggedItem, engine::PointerEventData& eventData) {
    InputItemModule::OnItemDragged(draggedItem, eventData);
    // A zero-length rail would give the mapping an empty input range.
    if (!HasTravel() || _openingRailLength <= 0.0f) {
        return;
    }
    SetSpringTarget(CalculateDoorAngle({eventData.position.x, eventData.position.y, 0.0f}));
}

void DoorModule::OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) {
    InputItemModule::OnItemTapped(draggedItem, eventData);
    // A tap reported during a drag is ignored, so it cannot overwrite the target the drag has set.
    if (!_enabledTapToOpen || draggedItem.IsDragging() || !HasTravel()) {
        return;
    }
    if (IsOpened()) {
        Close();
    } else {
        Open();
    }
}

void DoorModule::SetSpringTarget(float target) {
    engine::HingeJoint* joint = _joint.get();
    if (joint == nullptr) {
        return;
    }
    // This is a copy, so the new target takes effect only once SetSpring writes it back.
    engine::JointSpring spring = joint->spring();
    spring.targetPosition = target;
    joint->SetSpring(spring);
}

bool DoorModule::HasTravel() const {
    const engine::HingeJoint* joint = _joint.get();
    return joint != nullptr && joint->limits().max != joint->limits().min;
}
