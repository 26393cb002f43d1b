#pragma once

#include "game/items/DragArea.h"

#include "engine/core/Vector2.h"

/// A rectangular drag area in its local Y-Z plane: width along Y, height along Z.
class DragRectArea : public DragArea {
public:
    DragRectArea() = default;
    DragRectArea(engine::Vector3 planeDirection, engine::Vector3 center, engine::Vector2 size)
        : DragArea(planeDirection, center), _size(size) {}

    // The base plane, then the corners (0, -w/2, h/2), (0, -w/2, -h/2), (0, w/2, -h/2),
    // (0, w/2, h/2) in world and screen space.
    void Recalculate() override;

    engine::Vector2 Size() const { return _size; }

private:
    engine::Vector2 _size;
};
