#pragma once

#include "game/levels/insects/AreaAddonItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

/// An insect that walks from random point to random point of its zone, follows the ground
/// under it, tilts with the slope and pauses between walks; it rides a ball that scoops it up.
class Insect : public AreaAddonItem {
public:
    static constexpr float VerticalRaycastOffset = 2.0f;
    static constexpr float Height = 0.05f;
    // Horizontal distance at which a target counts as reached.
    static constexpr float ArriveDistance = 0.1f;
    static constexpr float MinPause = 0.3f;
    static constexpr float MaxPause = 1.5f;
    static constexpr const char* WalkParameter = "IsWalking";

    // Authored
    void SetAnimator(engine::Animator* animator) { _animator = engine::Ref(animator); }
    void SetInsectCollider(engine::Collider* collider) { _collider = engine::Ref(collider); }
    void SetSkins(engine::GameObject* defaultSkin, engine::GameObject* alternateSkin);
    void SetRotationRoot(engine::Transform* root) { _rotationRoot = engine::Ref(root); }
    void SetBalanceAnchors(engine::Transform* forward, engine::Transform* backward);
    engine::Transform* RotationRoot() const { return _rotationRoot.get(); }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool IsInited() const { return _isInited; }
    bool IsMoving() const { return movement_.IsRunning(); }

    void SetZone(Tovik::Area& area);
    void StartMoving();
    void StopMoving();
    // A random point of the zone; zero without one.
    engine::Vector3 GetNewPosition() const;
    // Off the ball it stuck to: back under its original parent, collider on, walking again.
    void TryReturnToZone();
    // To that position, facing lookAngle about the vertical, then onto the ground under it.
    void MoveToPosition(engine::Vector3 position, float lookAngle);

    void Start() override;

private:
    engine::Routine Movement();
    void SetWalking(bool walking);
    // The insect rides on the ball.
    void StopMovingOnCollected(AreaAddonItem& item);

    // Authored
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> _defaultSkin;
    engine::Ref<engine::GameObject> _alternateSkin;
    engine::Ref<engine::Transform> _rotationRoot;
    engine::Ref<engine::Transform> _forwardBalanceAnchor;
    engine::Ref<engine::Transform> _backwardBalanceAnchor;
    float _speed = 1.0f;

    // Run-time state
    bool _isInited = false;
    float _balanceArmLength = 0.0f;
    engine::RoutineHandle movement_;
    engine::Ref<engine::Transform> _originalParent;
};
