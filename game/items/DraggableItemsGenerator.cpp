/*
 * Prepares generated items for dragging and turns each one when its drag begins. Setup adds the
 * modules, copies the rotation mode onto the item and subscribes to its drag event. That event
 * later leads to DragTargetRotation, whose result, if there is one, becomes a tween on the item's
 * body.
 */
#include "game/items/DraggableItemsGenerator.h"

#include "game/items/DragWithinRoomModule.h"
#include "game/items/GrabHitModule.h"
#include "game/items/ItemsLibrary.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace {

// A magnitude in the deviation range, then its sign.
float RandomDeviationAngle() {
    const float magnitude = engine::Random::Range(DraggableItemsGenerator::MinDeviation,
                                                  DraggableItemsGenerator::MaxDeviation);
    // The result stays at least MinDeviation away from zero on either side: a magnitude of 55 with
    // a second draw of -0.2 gives -55.
    return engine::Random::Range(-1.0f, 1.0f) > 0.0f ? magnitude : -magnitude;
}

}  // namespace

void DraggableItemsGenerator::SetupItemInstance(Item& item) {
    ItemsGenerator::SetupItemInstance(item);
    if (_isGrabHitEnabled) {
        item.EnsureModuleExists<GrabHitModule>();
    }
    item.EnsureModuleExists<DragWithinRoomModule>();
    // The mode is copied here, so changing the generator's mode later affects only items set up
    // afterwards.
    item.DragRotationMode = _dragRotationMode;
    item.DragBegan.Subscribe(*this, &DraggableItemsGenerator::OnItemDragBegan);
}

engine::Quaternion DraggableItemsGenerator::UprightRotation() const {
    const engine::Quaternion heading = transform().rotation();
    // The shortest turn that brings the generator's up axis back to world up, applied on top of
    // its rotation, removes any tilt: a generator leaning 20 degrees ends with no lean.
    return engine::Quaternion::FromToRotation(heading * engine::Vector3::up(),
                                              engine::Vector3::up()) *
           heading;
}

std::optional<engine::Quaternion> DraggableItemsGenerator::DragTargetRotation(
    const Item& item) const {
    // The item's own mode decides, not the generator's current one.
    switch (item.DragRotationMode) {
        case Item::RotationMode::Original: {
            const ItemsLibrary* library = ItemsLibrary::Instance();
            const Item* itemTemplate = library != nullptr ? library->GetItem(item.Id()) : nullptr;
            if (itemTemplate == nullptr) {
                return std::nullopt;
            }
            return itemTemplate->transform().localRotation();
        }
        case Item::RotationMode::Face:
            return UprightRotation();
        case Item::RotationMode::RandomDeviation: {
            // Separate statements fix the draw order: x, y, z.
            const float x = RandomDeviationAngle();
            const float y = RandomDeviationAngle();
            const float z = RandomDeviationAngle();
            // The upright rotation is applied first and the random one after it, so the deviation
            // tips the item away from upright.
            return engine::Quaternion::Euler(x, y, z) * UprightRotation();
        }
        case Item::RotationMode::None:
            break;
    }
    return std::nullopt;
}

void DraggableItemsGenerator::OnItemDragBegan(Item& item, engine::PointerEventData& /*eventData*/) {
    engine::Rigidbody* body = item.Rigidbody();
    if (body == nullptr) {
        return;
    }
    if (const std::optional<engine::Quaternion> target = DragTargetRotation(item)) {
        engine::Tween::BodyRotate(*body, target->eulerAngles(), RotationTime)
            .SetEase(engine::Ease::OutQuint);
    }
}
