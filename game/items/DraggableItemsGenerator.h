#pragma once

#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"

#include "engine/core/Quaternion.h"

#include <optional>

/// A generator whose items are dragged within the room and turn by their drag rotation mode
/// each time a drag begins.
class DraggableItemsGenerator : public ItemsGenerator {
public:
    // Seconds of the turn when a drag begins.
    static constexpr float RotationTime = 0.3f;
    // Degrees of each axis of a random deviation.
    static constexpr float MinDeviation = 40.0f;
    static constexpr float MaxDeviation = 70.0f;

    bool IsGrabHitEnabled() const { return _isGrabHitEnabled; }
    void SetIsGrabHitEnabled(bool value) { _isGrabHitEnabled = value; }
    Item::RotationMode DragRotationMode() const { return _dragRotationMode; }
    void SetDragRotationMode(Item::RotationMode mode) { _dragRotationMode = mode; }

    void SetupItemInstance(Item& item) override;

    // The rotation a drag of the item turns it to; none leaves it as it is.
    std::optional<engine::Quaternion> DragTargetRotation(const Item& item) const;

private:
    void OnItemDragBegan(Item& item, engine::PointerEventData& eventData);
    // The generator's heading, kept upright.
    engine::Quaternion UprightRotation() const;

    bool _isGrabHitEnabled = true;
    Item::RotationMode _dragRotationMode = Item::RotationMode::Original;
};
