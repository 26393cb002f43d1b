/*
 * Carries the item over the box with a two-part tween of its kinematic body, a lift followed by a
 * level move. Collect raises CollectionStarted before the tween is built, and its completion makes
 * the body non-kinematic at zero velocity and raises CollectionEnded.
 */
#include "game/items/CollectAction.h"

#include "game/items/BaseBox.h"
#include "game/items/Item.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

BaseBox* CollectAction::Container() const {
    return _container.get();
}

void CollectAction::Collect() {
    if (_isCollected) {
        return;
    }
    ::Item* item = Item();
    const BaseBox* box = _container.get();
    if (item == nullptr || box == nullptr || item->Rigidbody() == nullptr) {
        engine::Log::Warning(gameObject().name() + ": a collect action needs a box and a body");
        return;
    }
    // Set only after the checks, so a call that lacked a box or a body can be repeated, and before
    // the event, so a handler that calls Collect again returns at once.
    _isCollected = true;
    item->SetIsKinematic(true);
    CollectionStarted.Raise();
    engine::Rigidbody& body = *item->Rigidbody();
    // The height is added to the item's own: from 0.5 with a box height of 1.2 it rises to 1.7 and
    // keeps that while crossing.
    const engine::Vector3 raised =
        item->transform().position() + engine::Vector3::up() * box->CollectableHeight();
    const engine::Vector3 boxPosition = box->transform().position();
    const engine::Ref<CollectAction> self(this);
    engine::Sequence::Create()
        .Append(engine::Tween::BodyMove(body, raised, LiftTime))
        .Append(engine::Tween::BodyMove(body, {boxPosition.x, raised.y, boxPosition.z}, MoveTime))
        .SetEase(engine::Ease::InSine)
        .SetTarget(engine::Ref<engine::Object>(body))
        .OnComplete([self] {
            // The action or its item may be destroyed during the half second of flight, so both
            // are looked up again here.
            CollectAction* live = self.get();
            if (live == nullptr || live->Item() == nullptr) {
                return;
            }
            if (engine::Rigidbody* liveBody = live->Item()->Rigidbody()) {
                liveBody->SetVelocity(engine::Vector3::zero());
            }
            live->Item()->SetIsKinematic(false);
            live->CollectionEnded.Raise();
        });
}
