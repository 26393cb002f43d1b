/*
 * Pulls a touch that lies outside a screen polygon back to its outline before projecting it onto
 * the drag plane. It also switches the item's collisions off for a moment after a successful grab.
 */
#include "game/items/DragWithinPolygonModule.h"

#include "game/items/Item.h"

#include "libs/extensions/EngineClassesExtensions.h"
#include "libs/extensions/VectorExtensions.h"
#include "libs/math/Math3d.h"

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

engine::Vector3 DragWithinPolygonModule::CalculateDragPoint(
    engine::Vector3 touchPosition, std::span<const engine::Vector3> screenPolygon,
    const engine::Plane& plane) {
    if (!screenPolygon.empty()) {
        // Bounds carry their depth in z; the nearest outline point is a screen x-y question.
        std::vector<engine::Vector3> flat(screenPolygon.begin(), screenPolygon.end());
        for (engine::Vector3& corner : flat) {
            corner.z = 0.0f;
        }
        touchPosition.z = 0.0f;
        // Only outside touches move: with a square from 0 to 100, (130, 40) becomes (100, 40),
        // while (30, 40) stays.
        if (!Tovik::Extensions::VectorExtensions::IsInPolygon(touchPosition, flat)) {
            touchPosition = Tovik::Math3d::ClosestPointOnPolygon(touchPosition, flat, true);
        }
    }
    return CalculateDragPoint(touchPosition, plane);
}

void DragWithinPolygonModule::OnItemDragBegan(::Item& draggedItem,
                                              engine::PointerEventData& eventData) {
    // The base must run first, because the check below asks whether its grab went through.
    SimpleDragModule::OnItemDragBegan(draggedItem, eventData);
    // A refused grab (another finger holds an item) leaves this item as it was.
    if (!IsHoldingGrab()) {
        return;
    }
    draggedItem.SetCollisionsActive(false);
    // The item may be destroyed before the delay ends, so the callback holds a Ref and does
    // nothing once it is empty.
    const engine::Ref<::Item> item = &draggedItem;
    Tovik::Extensions::EngineClassesExtensions::Delayed(
        *this,
        [item] {
            if (::Item* live = item.get()) {
                live->SetCollisionsActive(true);
            }
        },
        CollisionsPauseSeconds);
}
