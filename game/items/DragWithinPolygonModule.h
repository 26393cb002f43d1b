#pragma once

#include "game/items/SimpleDragModule.h"

#include "engine/core/Plane.h"
#include "engine/core/Vector3.h"

#include <span>

/// Drags the item on a plane with the touch first pulled inside a convex screen polygon, so the
/// item cannot leave an area. Subclasses supply the polygon and the plane.
class DragWithinPolygonModule : public SimpleDragModule {
public:
    using SimpleDragModule::CalculateDragPoint;

    // A touch outside the polygon moves to the nearest point of its outline (closing edge
    // included); an empty polygon leaves it as it is. Only screen x and y count.
    engine::Vector3 CalculateDragPoint(engine::Vector3 touchPosition,
                                       std::span<const engine::Vector3> screenPolygon,
                                       const engine::Plane& plane);

    // The base grab, then the item's colliders pause for 0.1 s of game time.
    void OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) override;

    static constexpr float CollisionsPauseSeconds = 0.1f;
};
