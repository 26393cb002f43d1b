/*
 * Gives the items around this one an impulse straight away from its centre when it is tapped or a
 * drag begins, then runs the base handler. The overlap query fills one static buffer, which
 * PushApart empties again before it returns.
 */
#include "game/items/GrabHitModule.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <span>

std::array<engine::Collider*, GrabHitModule::OverlapCapacity> GrabHitModule::Overlapped{};

void GrabHitModule::OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) {
    PushApart();
    InputItemModule::OnItemDragBegan(draggedItem, eventData);
}

void GrabHitModule::OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) {
    PushApart();
    InputItemModule::OnItemTapped(draggedItem, eventData);
}

void GrabHitModule::PushApart() {
    const ::Item* self = Item();
    if (self == nullptr) {
        return;
    }
    const engine::Vector3 centre = self->transform().position();
    // The mask ~0 has all layer bits set; only the first count entries of the buffer belong to
    // this query.
    const int count = engine::Physics::OverlapSphereNonAlloc(
        centre, Radius, std::span<engine::Collider*>(Overlapped), ~0);
    for (int i = 0; i < count; ++i) {
        const engine::Collider* collider = Overlapped[static_cast<std::size_t>(i)];
        const ::Item* other = collider->gameObject().GetComponent<::Item>();
        if (other == nullptr || other->Rigidbody() == nullptr) {
            continue;
        }
        const engine::Vector3 offset = other->transform().position() - centre;
        // The item itself, at distance zero, has no direction to be pushed along.
        if (offset.sqrMagnitude() == 0.0f) {
            continue;
        }
        // Distance does not weaken the push: an offset of (0.3, 0, 0.4) normalizes to (0.6, 0,
        // 0.8) and gives (12, 0, 16).
        other->Rigidbody()->AddForce(offset.normalized() * HitForce, engine::ForceMode::Impulse);
    }
    Overlapped.fill(nullptr);
}
