#pragma once

#include "game/items/DragWithinPolygonModule.h"

#include "engine/core/Ref.h"

class DragRectArea;

/// Drags the item on an authored rectangle's plane, inside its screen rectangle.
class DragWithinRectModule : public DragWithinPolygonModule {
public:
    using DragWithinPolygonModule::CalculateDragPoint;

    DragWithinRectModule() = default;
    explicit DragWithinRectModule(DragRectArea* rect);

    // Without an authored rectangle: the plain items drag plane.
    engine::Vector3 CalculateDragPoint(engine::Vector3 touchPosition) override;

    // While the item is dragged, the manager frees it with the finger still down; the item's
    // own drag state is left as it is.
    void ReleaseHandledItem();

    DragRectArea* Rect() const;
    void SetRect(DragRectArea* rect);

private:
    engine::Ref<DragRectArea> _rect;
};
