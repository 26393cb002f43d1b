#pragma once

#include "game/items/InputItemModule.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class HingeJoint;
}

/// A hinged door: a drag along its opening path turns the hinge spring's target between the
/// joint limits, and a tap opens or closes it. The lower limit is open, the upper one closed.
class DoorModule : public InputItemModule {
public:
    // What the editor does when the component is first added: takes the object's hinge joint,
    // adding one when missing.
    void Reset();

    // Authored
    engine::HingeJoint* Joint() const;
    void SetJoint(engine::HingeJoint* joint);
    // In the door's own space: where the finger is with the door closed and fully open.
    engine::Vector3 ClosedPointLocal() const { return _closedPointLocal; }
    engine::Vector3 OpenedPointLocal() const { return _openedPointLocal; }
    void SetOpeningPoints(engine::Vector3 closedLocal, engine::Vector3 openedLocal);
    bool EnabledTapToOpen() const { return _enabledTapToOpen; }
    void SetEnabledTapToOpen(bool value) { _enabledTapToOpen = value; }

    // Run-time, in world space once the module has started.
    engine::Vector3 ClosedPointGlobal() const { return _closedPointGlobal; }
    engine::Vector3 OpenedPointGlobal() const { return _openedPointGlobal; }
    float OpeningRailLength() const { return _openingRailLength; }

    // The spring keeps its strength and damper; without a joint these do nothing.
    void Open();
    void Close();
    // False without a joint and when the limits are equal (a door with no travel).
    bool IsOpened() const;
    // The spring target for a screen point; the current target without a game camera.
    float CalculateDoorAngle(engine::Vector3 touchPosition) const;

    void Start() override;

    // A door without a joint, with equal limits or with a zero-length opening path ignores
    // drags; one without a joint or with equal limits ignores taps.
    void OnItemDragged(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) override;

private:
    void SetSpringTarget(float target);
    bool HasTravel() const;

    engine::Ref<engine::HingeJoint> _joint;
    engine::Vector3 _closedPointLocal{};
    engine::Vector3 _openedPointLocal{};
    bool _enabledTapToOpen = true;

    engine::Vector3 _closedPointGlobal{};
    engine::Vector3 _openedPointGlobal{};
    engine::Vector3 _openingRail{};
    float _openingRailLength = 0.0f;
};
