#pragma once

#include "game/items/InputItemModule.h"

#include "engine/core/Vector3.h"

/// Slides its item along a straight rail, like a drawer: dragged along under the finger, or sent
/// to the far end by a tap. The item's body is kinematic and moves by fixed steps.
class RailsModule : public InputItemModule {
public:
    // Longest move of one fixed step, in world units.
    static constexpr float Damper = 0.2f;

    // Authored, in the parent's space: the rail's ends.
    engine::Vector3 StartPointLocal() const { return _startPointLocal; }
    engine::Vector3 EndPointLocal() const { return _endPointLocal; }
    void SetRailPoints(engine::Vector3 startLocal, engine::Vector3 endLocal);
    // The finger's line runs this far along the rail ahead of the rail itself.
    float InputShift() const { return _inputShift; }
    void SetInputShift(float value) { _inputShift = value; }
    bool EnabledTapToMove() const { return _enabledTapToMove; }
    void SetEnabledTapToMove(bool value) { _enabledTapToMove = value; }

    // Run-time, in world space once the module has started.
    engine::Vector3 StartPointGlobal() const { return _startPointGlobal; }
    engine::Vector3 EndPointGlobal() const { return _endPointGlobal; }
    float RailLength() const { return _railLength; }
    engine::Vector3 TargetPosition() const { return _newPosition; }
    bool IsMoving() const { return _isMoving; }

    void MoveToTheStart();
    void MoveToTheEnd();
    // A rail of zero length counts as closer to the start.
    bool IsCloserToTheStart() const;
    // The rail point under a screen point; the current target without a game camera.
    engine::Vector3 CalculatePosition(engine::Vector3 touchPosition) const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // A rail of zero length ignores drags and taps.
    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnItemDragged(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) override;

private:
    bool HasRail() const { return _railLength > 0.0f; }

    engine::Vector3 _startPointLocal{};
    engine::Vector3 _endPointLocal{};
    float _inputShift = 0.0f;
    bool _enabledTapToMove = true;

    engine::Vector3 _startPointGlobal{};
    engine::Vector3 _endPointGlobal{};
    float _railLength = 0.0f;
    engine::Vector3 _startInputGlobal{};
    engine::Vector3 _endInputGlobal{};
    engine::Vector3 _inputVector{};
    engine::Vector3 _inputShiftVector{};
    engine::Vector3 _newPosition{};
    bool _isMoving = false;
};
