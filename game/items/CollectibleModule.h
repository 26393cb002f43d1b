#pragma once

#include "game/items/InputItemModule.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <tuple>

namespace engine {
class Transform;
}

/// A hidden-object collectible: a tap, or the start of a drag, flies the item into its
/// inventory slot, where it takes the place of its silhouette.
class CollectibleModule : public InputItemModule {
public:
    // Scaled seconds of the flight into the slot.
    static constexpr float CollectFlyTime = 0.8f;
    static constexpr float BounceScale = 1.3f;
    static constexpr float BounceTime = 0.4f;

    // Raised once, when the item has arrived in its slot.
    engine::Event<> Collected;

    CollectibleModule() = default;
    // A copy keeps the authored values; it has no slot and is not collecting.
    CollectibleModule(const CollectibleModule& other);

    // Authored: the slot's pose in the inventory.
    float InventoryScale() const { return _inventoryScale; }
    void SetInventoryScale(float value) { _inventoryScale = value; }
    engine::Vector3 InventoryRotation() const { return _inventoryRotation; }  // Euler degrees
    void SetInventoryRotation(engine::Vector3 value) { _inventoryRotation = value; }
    engine::Vector3 AnchorShift() const { return _anchorShift; }
    void SetAnchorShift(engine::Vector3 value) { _anchorShift = value; }
    // Whether the slot shows a silhouette of the item.
    bool HasVisibleShape() const { return _hasVisibleShape; }
    void SetHasVisibleShape(bool value) { _hasVisibleShape = value; }

    bool IsCollected() const { return _isCollected; }
    bool IsCollecting() const { return _isCollecting; }
    engine::Transform* Slot() const;
    ::Item* Shade() const;

    void BindTarget(engine::Transform* slot, ::Item* shade);
    // Nothing without a slot or once started: the module stays collecting after it arrives.
    void Collect();

    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;
    void OnItemTapped(::Item& draggedItem, engine::PointerEventData& eventData) override;

private:
    void Arrive();

    // Authored
    float _inventoryScale = 0.3f;
    engine::Vector3 _inventoryRotation{};
    engine::Vector3 _anchorShift{};
    bool _hasVisibleShape = true;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<CollectibleModule>(
            &CollectibleModule::_inventoryScale, &CollectibleModule::_inventoryRotation,
            &CollectibleModule::_anchorShift, &CollectibleModule::_hasVisibleShape);
    }
    // Run-time state
    bool _isCollecting = false;
    bool _isCollected = false;
    engine::Ref<engine::Transform> _uiSlot;
    engine::Ref<::Item> _uiShade;
};
