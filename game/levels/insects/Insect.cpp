/*
 * Keeps one insect walking about its zone. SetZone supplies the area and records the parent to
 * return to; StartMoving then launches the Movement routine, which draws a target, steps towards
 * it once a frame through MoveToPosition and rests before the next walk. MoveToPosition also fits
 * the insect to the ground with two downward rays, one per balance anchor. Being collected stops
 * the routine, and TryReturnToZone starts it again.
 */
#include "game/levels/insects/Insect.h"

#include "game/flow/Raycaster.h"

#include "libs/components/Area.h"
#include "libs/extensions/Random.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"

#include <cmath>

void Insect::SetSkins(engine::GameObject* defaultSkin, engine::GameObject* alternateSkin) {
    _defaultSkin = engine::Ref(defaultSkin);
    _alternateSkin = engine::Ref(alternateSkin);
}

void Insect::SetBalanceAnchors(engine::Transform* forward, engine::Transform* backward) {
    _forwardBalanceAnchor = engine::Ref(forward);
    _backwardBalanceAnchor = engine::Ref(backward);
}

void Insect::Start() {
    const engine::Transform* front = _forwardBalanceAnchor.get();
    const engine::Transform* back = _backwardBalanceAnchor.get();
    // Stays zero when an anchor is missing; MoveToPosition returns before dividing by it in that
    // case.
    _balanceArmLength = front != nullptr && back != nullptr
                            ? engine::Vector3::Distance(front->position(), back->position())
                            : 0.0f;
    // One coin decides both skins, so they are not shown together. Without an alternate skin no
    // coin is tossed and the default one keeps its state.
    if (engine::GameObject* alternate = _alternateSkin.get()) {
        const bool useDefault = Tovik::Random::FlipCoin();
        if (engine::GameObject* skin = _defaultSkin.get()) {
            skin->SetActive(useDefault);
        }
        alternate->SetActive(!useDefault);
    }
    SetCollider(_collider.get());
    Collected.Subscribe(*this, &Insect::StopMovingOnCollected);
}

void Insect::SetZone(Tovik::Area& area) {
    SetArea(&area);
    // The parent at this moment is the one TryReturnToZone restores, so the insect must already
    // hang under it when the zone is set.
    _originalParent = engine::Ref(transform().parent());
    _isInited = true;
}

void Insect::StartMoving() {
    // Ends a walk already under way, so two routines do not steer the same insect.
    StopMoving();
    movement_ = StartRoutine(Movement());
}

void Insect::StopMoving() {
    if (movement_.IsEmpty()) {
        return;
    }
    StopRoutine(movement_);
    movement_ = {};
    // The routine is cut off at its wait and does not reach its own SetWalking(false), so the
    // animation is reset here.
    SetWalking(false);
}

engine::Vector3 Insect::GetNewPosition() const {
    const Tovik::Area* area = Area();
    return area != nullptr ? area->GetGlobalPosition() : engine::Vector3::zero();
}

void Insect::TryReturnToZone() {
    engine::Transform* parent = _originalParent.get();
    if (parent == nullptr) {
        return;
    }
    if (engine::Collider* collider = _collider.get()) {
        collider->SetEnabled(true);
    }
    transform().SetParent(parent, true);
    StartMoving();
}

void Insect::StopMovingOnCollected(AreaAddonItem& /*item*/) {
    StopMoving();
}

void Insect::SetWalking(bool walking) {
    if (engine::Animator* animator = _animator.get()) {
        static const int walkHash = engine::Animator::StringToHash(WalkParameter);
        animator->SetBool(walkHash, walking);
    }
}

engine::Routine Insect::Movement() {
    while (true) {
        const engine::Vector3 target = GetNewPosition();
        const engine::Vector3 position = transform().position();
        // The angle from +z carries no sign, so a target on the lower x side gets a negative one:
        // straight towards -x is 90 and becomes -90. It is worked out once per walk.
        float lookAngle = engine::Vector3::Angle({0.0f, 0.0f, 1.0f}, target - position);
        if (target.x < position.x) {
            lookAngle = -lookAngle;
        }
        SetWalking(true);
        // Arrival is judged on x and z alone, because MoveToPosition replaces the height with that
        // of the ground and the target's own y may not be reached.
        const engine::Vector3 flatTarget{target.x, 0.0f, target.z};
        while (true) {
            const engine::Vector3 here = transform().position();
            if (engine::Vector3::Distance({here.x, 0.0f, here.z}, flatTarget) <= ArriveDistance) {
                break;
            }
            const engine::Vector3 next =
                engine::Vector3::MoveTowards(here, target, _speed * engine::Time::deltaTime());
            MoveToPosition(next, lookAngle);
            co_await engine::NextFrame();
        }
        SetWalking(false);
        co_await engine::Seconds(engine::Random::Range(MinPause, MaxPause));
    }
}

void Insect::MoveToPosition(engine::Vector3 position, float lookAngle) {
    transform().SetPosition(position);
    transform().SetRotation(engine::Quaternion::Euler(0.0f, lookAngle, 0.0f));
    const engine::Transform* front = _forwardBalanceAnchor.get();
    const engine::Transform* back = _backwardBalanceAnchor.get();
    if (front == nullptr || back == nullptr) {
        return;
    }
    // Starting the rays above the anchors lets them find ground that rises up to 2 units over an
    // anchor.
    const engine::Vector3 up{0.0f, VerticalRaycastOffset, 0.0f};
    engine::RaycastHit frontHit;
    engine::RaycastHit backHit;
    // If either ray misses, the insect keeps the position and heading just set, and its previous
    // tilt.
    if (!Raycaster::GroundRaycast(front->position() + up, engine::Vector3::down(), frontHit) ||
        !Raycaster::GroundRaycast(back->position() + up, engine::Vector3::down(), backHit)) {
        return;
    }
    // The difference in ray length is the rise and the anchor distance the run: lengths 2.1 and
    // 1.9 over an arm of 0.4 give atan(0.5), about 26.6 degrees.
    const float tilt =
        std::atan(std::abs(frontHit.distance - backHit.distance) / _balanceArmLength) *
        engine::Mathf::Rad2Deg;
    // A zero arm with equal ray lengths gives 0/0, which atan passes on as NaN; the old tilt is
    // then kept.
    if (!std::isnan(tilt)) {
        if (engine::Transform* root = _rotationRoot.get()) {
            const bool frontHigher = frontHit.point.y > backHit.point.y;
            root->SetLocalRotation(
                engine::Quaternion::Euler(frontHigher ? -tilt : tilt, 0.0f, 0.0f));
        }
    }
    const engine::Vector3 here = transform().position();
    // Stands the insect midway between the two hits: ground at 1.0 and 1.2 gives 1.1, plus Height
    // makes 1.15.
    const float groundY = (frontHit.point.y + backHit.point.y) * 0.5f;
    transform().SetPosition({here.x, groundY + Height, here.z});
}
