/*
 * Places four corners half a size to each side of the local origin, then derives world bounds and,
 * after them, screen bounds.
 */
#include "game/items/DragRectArea.h"

#include <array>

void DragRectArea::Recalculate() {
    DragArea::Recalculate();
    const float halfWidth = _size.x / 2.0f;
    const float halfHeight = _size.y / 2.0f;
    const std::array<engine::Vector3, 4> corners{{
        {0.0f, -halfWidth, halfHeight},
        {0.0f, -halfWidth, -halfHeight},
        {0.0f, halfWidth, -halfHeight},
        {0.0f, halfWidth, halfHeight},
    }};
    CalculateWorldBounds(corners);
    CalculateScreenBounds();
}
