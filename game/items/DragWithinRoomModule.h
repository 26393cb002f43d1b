#pragma once

#include "game/items/DragWithinPolygonModule.h"

/// The default drag of generated items: on the items drag plane, inside the room's drag bounds.
class DragWithinRoomModule : public DragWithinPolygonModule {
public:
    using DragWithinPolygonModule::CalculateDragPoint;

    engine::Vector3 CalculateDragPoint(engine::Vector3 touchPosition) override;
};
