/*
 * Flies an item into its box, or makes it bounce and hop on the spot when the box is missing,
 * disabled or does not accept it. Collect picks the path and sets _isCollecting, which turns away
 * further requests until EndFlight or the end of the bounce clears it. During a flight a rotation
 * tween runs beside a routine that moves the item frame by frame. EndFlight then puts it exactly
 * on the target, returns it to physics and raises CollectionEnded.
 */
#include "game/items/ExtendedCollectAction.h"

#include "game/items/BaseBox.h"
#include "game/items/EmojiFeedback.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"

#include "framework/tween/TweenPresets.h"
#include "framework/ui/RigidbodyExtensions.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

using PlexaTools::Extensions::TweenPresets;

// The catalogue template of the item, or null.
const Item* OriginalOf(const Item& item) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    return library != nullptr ? library->GetItem(item.Id()) : nullptr;
}

// Drops the height, so that flight direction and arrival are judged on the ground plane alone.
engine::Vector3 Horizontal(engine::Vector3 v) {
    return {v.x, 0.0f, v.z};
}

// +1 or -1, one draw.
float RandomSign() {
    return engine::Random::Range(-1.0f, 1.0f) > 0.0f ? 1.0f : -1.0f;
}

}  // namespace

BaseBox* ExtendedCollectAction::Container() const {
    return _container.get();
}

void ExtendedCollectAction::Collect() {
    ::Item* item = Item();
    if (item == nullptr || item->IsCollected() || _isCollecting) {
        return;
    }
    // Set before either path starts, so a handler or hook that calls Collect again during the
    // start is turned away.
    _isCollecting = true;
    BaseBox* box = _container.get();
    if (box != nullptr && box->enabled() && box->IsCollectibleItem(*item)) {
        StartFlight(*item, *box);
    } else {
        Refuse(*item);
    }
}

void ExtendedCollectAction::StartFlight(::Item& item, BaseBox& box) {
    EmojiFeedback::ShowPositive(0.0f);
    if (_isTapticEnabled) {
        ::Item::PlayGrabFX();
    }
    CollectionStarted.Raise(*this);
    // The flight sets positions itself, so the body must not answer to gravity or collisions
    // meanwhile.
    item.SetIsKinematic(true);
    // Angle first, then radius: the draw order is part of the flight.
    const float angle = engine::Random::Range(0.0f, 360.0f);
    const float radius = engine::Random::Range(0.0f, _randomTargetPositionOffset);
    // Turning about the up axis leaves the height alone: radius 0.5 at 180 degrees gives an offset
    // of (-0.5, CollectableHeight, 0) from the box.
    const engine::Vector3 end =
        box.transform().position() + engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) *
                                         engine::Vector3{radius, box.CollectableHeight(), 0.0f};
    StartTurn(item);
    StartRoutine(Flight(end));
}

void ExtendedCollectAction::Refuse(::Item& item) {
    EmojiFeedback::ShowNegative(0.0f);
    // Stops tweens already running on the transform, so they do not fight the bounce over its
    // scale.
    KillItemTweens(item);
    engine::Transform& transform = item.transform();
    const engine::Vector3 scale = transform.localScale();
    // The completion callback holds a Ref, as the module may be gone by then. The flag stays set
    // for the whole bounce, so taps during it are ignored.
    const engine::Ref<ExtendedCollectAction> self(this);
    TweenPresets::TweenBounceSimple(transform, scale * RefuseBounceScale, scale, RefuseBounceTime)
        .OnComplete([self] {
            if (ExtendedCollectAction* live = self.get()) {
                live->_isCollecting = false;
            }
        });
    // Yaw, then roll.
    const float yaw = engine::Random::Range(-180.0f, 180.0f);
    const float roll = engine::Random::Range(-HopMaxRoll, HopMaxRoll);
    if (engine::Rigidbody* body = item.Rigidbody()) {
        const engine::Vector3 up =
            engine::Quaternion::Euler(0.0f, yaw, roll) * engine::Vector3::up();
        // Force mode divides by mass, so multiplying by it makes light and heavy items hop alike.
        // The push leans at most HopMaxRoll away from straight up.
        body->AddForce(up * (body->mass() * HopForcePerMass), engine::ForceMode::Force);
    }
}

void ExtendedCollectAction::StartTurn(::Item& item) {
    engine::Rigidbody* body = item.Rigidbody();
    if (body == nullptr) {
        return;
    }
    const std::optional<engine::Quaternion> turned = TurnedRotation(item);
    if (!turned) {
        return;
    }
    // Tagged with this module, so OnDestroy can stop the turn by its id.
    engine::Tween::BodyRotate(*body, turned->eulerAngles(), RotateTime)
        .SetId(engine::Ref<ExtendedCollectAction>(this));
}

// Picks the end rotation of the flight from the item's mode; an empty result means the item flies
// without turning.
std::optional<engine::Quaternion> ExtendedCollectAction::TurnedRotation(const ::Item& item) const {
    const engine::Quaternion current = item.transform().rotation();
    // The shortest turn that brings the item's up axis to world up; it must be applied on top of
    // the current rotation.
    const auto face = [&current] {
        return engine::Quaternion::FromToRotation(current * engine::Vector3::up(),
                                                  engine::Vector3::up());
    };
    switch (item.DragRotationMode) {
        case ::Item::RotationMode::None:
            return std::nullopt;
        case ::Item::RotationMode::Original: {
            const ::Item* original = OriginalOf(item);
            if (original == nullptr) {
                return std::nullopt;
            }
            return original->transform().localRotation();
        }
        case ::Item::RotationMode::Face:
            return face() * current;
        case ::Item::RotationMode::RandomDeviation: {
            // Sign then magnitude, for x, y and z in turn.
            float angles[3];
            for (float& angle : angles) {
                const float sign = RandomSign();
                angle = sign * engine::Random::Range(40.0f, 70.0f);
            }
            return engine::Quaternion::Euler(angles[0], angles[1], angles[2]) * face() * current;
        }
    }
    return std::nullopt;
}

// Moves the item once per frame until it reaches or passes the end on the ground plane. The height
// follows its own timing, apart from the horizontal travel.
engine::Routine ExtendedCollectAction::Flight(engine::Vector3 end) {
    // The routine belongs to this module, which lives on the item: both are alive whenever it
    // resumes.
    ::Item& item = *Item();
    engine::Rigidbody* body = item.Rigidbody();
    const engine::Vector3 start = item.transform().position();
    const engine::Vector3 direction = Horizontal(end - start).normalized();
    // Where the item was last moved; the body reaches it in the next physics step.
    engine::Vector3 position = start;
    float elapsed = 0.0f;
    while (true) {
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        // Speed also builds up during CollectMoveDelay, so the item is already at some pace when
        // it starts to travel.
        _currentSpeed += CollectionAcceleration * dt;
        engine::Vector3 candidate =
            elapsed > CollectMoveDelay ? position + direction * (dt * _currentSpeed) : start;
        // The dot product is the distance still ahead. With the end 3 units away, a step to 3.1
        // gives -0.1, so an overshoot ends the flight before it is shown, whatever the frame
        // length.
        if (engine::Vector3::Dot(Horizontal(end - candidate), direction) <= 0.0f) {
            break;
        }
        // The lift takes GrabTime: from height 1 to 3, the item is at 2 halfway through, then it
        // stays at the end height.
        candidate.y =
            elapsed < GrabTime ? engine::Mathf::Lerp(start.y, end.y, elapsed / GrabTime) : end.y;
        position = candidate;
        if (body != nullptr) {
            body->MovePosition(candidate);
        } else {
            item.transform().SetPosition(candidate);
        }
        co_await engine::NextFrame();
    }
    EndFlight(item, end);
}

// The loop stops short of the end, so the item is set exactly on it here.
void ExtendedCollectAction::EndFlight(::Item& item, engine::Vector3 end) {
    if (engine::Rigidbody* body = item.Rigidbody()) {
        body->SetPosition(end);
        // A move still pending from the last frame would pull the body back in the next step.
        body->MovePosition(end);
    } else {
        item.transform().SetPosition(end);
    }
    // Cleared before CollectionEnded is raised, so its handlers find the action idle.
    _isCollecting = false;
    if (engine::Rigidbody* body = item.Rigidbody()) {
        // Leftover movement is wiped before the body leaves kinematic mode, or the item could
        // drift off its place in the box.
        PlexaTools::Extensions::RigidbodyExtensions::ResetAllForcesAndMovement(*body);
    }
    item.SetIsKinematic(false);
    CollectionEnded.Raise(*this);
}

// Two passes are needed: one stops tweens tagged with the transform as their id, the other those
// that have it as their target.
void ExtendedCollectAction::KillItemTweens(::Item& item) {
    const engine::Ref<engine::Transform> transform(item.transform());
    engine::Tweens::Kill(engine::TweenId(transform));
    engine::Tweens::KillTarget(engine::Ref<engine::Object>(transform));
}

void ExtendedCollectAction::OnDestroy() {
    // The flight's turn acts on the body under this module's id, so it is stopped separately from
    // the transform's tweens.
    engine::Tweens::Kill(engine::TweenId(engine::Ref<ExtendedCollectAction>(this)));
    if (::Item* item = Item()) {
        KillItemTweens(*item);
    }
    ActionModule::OnDestroy();
}

void ExtendedCollectAction::OnCloned() {
    ActionModule::OnCloned();
    // The clone has no flight or bounce of its own that would clear the flag; left set, it would
    // make Collect return early.
    _isCollecting = false;
}
