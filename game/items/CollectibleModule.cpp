/*
 * Flies the item into its bound slot when a drag begins or a tap arrives. Both handlers call
 * Collect, which parents the item to the slot and runs scale, rotation and position tweens of
 * equal length. The end of the position tween calls Arrive, which settles the item, removes the
 * shade and raises Collected. BindTarget has to supply the slot first, while the shade may be
 * null.
 */
#include "game/items/CollectibleModule.h"

#include "game/items/Item.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {

using PlexaTools::Extensions::TweenPresets;

// The flight's arc: to one side, and so slight that the path is practically straight.
constexpr float ArcDirection = -1.0f;
constexpr float ArcFlexion = 0.00001f;

}  // namespace

CollectibleModule::CollectibleModule(const CollectibleModule& other) : InputItemModule(other) {
    // Only the fields listed in AuthoredFields are copied; the slot, the shade and both flags keep
    // their defaults.
    engine::CopyAuthored(*this, other);
}

engine::Transform* CollectibleModule::Slot() const {
    return _uiSlot.get();
}

::Item* CollectibleModule::Shade() const {
    return _uiShade.get();
}

void CollectibleModule::BindTarget(engine::Transform* slot, ::Item* shade) {
    _uiSlot = slot;
    _uiShade = shade;
}

void CollectibleModule::Collect() {
    engine::Transform* slot = _uiSlot.get();
    ::Item* item = Item();
    if (slot == nullptr || _isCollecting || item == nullptr) {
        return;
    }
    item->SetIsKinematic(true);
    engine::Transform& moved = item->transform();
    moved.SetParent(slot, true);

    engine::Tween::Scale(moved, 1.0f, CollectFlyTime).SetEase(engine::Ease::OutQuad);
    engine::Tween::RotateLocal(moved, engine::Vector3::zero(), CollectFlyTime)
        .SetEase(engine::Ease::OutQuad);
    const engine::Ref<CollectibleModule> owner(this);
    // The slot's position is read once, at the start, so the flight doesn't follow a slot that
    // moves meanwhile.
    TweenPresets::TweenFlyTo(moved, slot->position(), CollectFlyTime, ArcDirection, ArcFlexion)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([owner] {
            if (CollectibleModule* live = owner.get()) {
                live->Arrive();
            }
        });
    _isCollecting = true;
}

void CollectibleModule::OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) {
    InputItemModule::OnItemDragBegan(draggedItem, eventData);
    Collect();
}

void CollectibleModule::OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) {
    InputItemModule::OnItemTapped(draggedItem, eventData);
    Collect();
}

void CollectibleModule::Arrive() {
    ::Item* item = Item();
    if (item == nullptr) {
        return;
    }
    engine::Transform& moved = item->transform();
    // Local zero puts the item exactly on the slot, wherever the slot is by now.
    moved.SetLocalPosition(engine::Vector3::zero());
    TweenPresets::TweenBounceSimple(moved, BounceScale, BounceTime);
    _isCollected = true;
    if (::Item* shade = _uiShade.get()) {
        engine::Destroy(&shade->gameObject());
    }
    _uiShade = {};
    // Raised last, so handlers already see IsCollected as true and Shade as null.
    Collected.Raise();
}
