#pragma once

#include "game/items/ActionModule.h"

#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include <optional>

class BaseBox;

/// The tap input of generated items: a tap on an item its box still wants lifts it, turns it and
/// flies it over the box with growing speed, from where it falls in; a tap on any other item
/// makes it bounce and hop.
class ExtendedCollectAction : public ActionModule {
public:
    static constexpr float GrabTime = 0.2f;
    static constexpr float RotateTime = 0.3f;
    static constexpr float CollectMoveDelay = 0.1f;
    static constexpr float CollectionSpeed = 7.0f;
    static constexpr float CollectionAcceleration = 12.0f;
    // The refusal: the scale bounce in seconds and its peak factor, the hop's force per unit
    // of mass, the hop's largest roll in degrees.
    static constexpr float RefuseBounceTime = 0.2f;
    static constexpr float RefuseBounceScale = 1.1f;
    static constexpr float HopForcePerMass = 300.0f;
    static constexpr float HopMaxRoll = 15.0f;

    // Events
    engine::Event<ExtendedCollectAction&> CollectionStarted;
    engine::Event<ExtendedCollectAction&> CollectionEnded;

    // Set-up
    void BindContainer(engine::Ref<BaseBox> container) { _container = container; }
    BaseBox* Container() const;
    void SetRandomTargetPositionOffset(float value) { _randomTargetPositionOffset = value; }
    float RandomTargetPositionOffset() const { return _randomTargetPositionOffset; }
    void SetTapticEnabled(bool value) { _isTapticEnabled = value; }
    bool IsTapticEnabled() const { return _isTapticEnabled; }

    // State
    bool IsCollecting() const { return _isCollecting; }
    // Units per second; grows during every flight and keeps its value afterwards.
    float CurrentSpeed() const { return _currentSpeed; }

    void DoThing() override { Collect(); }
    void Collect();

protected:
    void OnDestroy() override;
    void OnCloned() override;

private:
    void StartFlight(::Item& item, BaseBox& box);
    void Refuse(::Item& item);
    void StartTurn(::Item& item);
    std::optional<engine::Quaternion> TurnedRotation(const ::Item& item) const;
    engine::Routine Flight(engine::Vector3 end);
    void EndFlight(::Item& item, engine::Vector3 end);
    void KillItemTweens(::Item& item);

    engine::Ref<BaseBox> _container;
    float _randomTargetPositionOffset = 0.0f;
    bool _isTapticEnabled = true;
    float _currentSpeed = CollectionSpeed;
    bool _isCollecting = false;
};
