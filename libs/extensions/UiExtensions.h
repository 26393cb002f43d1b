#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

namespace Tovik::Extensions {

/// Scrolls a scroll view so that one of its items sits at a given place. Each call first runs
/// the canvas update, so items that a layout places this frame are where they will be drawn.
/// Positions are measured in the scroll view's local space; the content's anchored position is
/// what moves.
class UiExtensions {
public:
    // The item `offset` above the view's origin; x stays.
    static void SnapYTo(engine::ScrollRect& scroll, const engine::Transform& item, float offset);
    // The item `offset` right of the view's origin; y stays.
    static void SnapXTo(engine::ScrollRect& scroll, const engine::Transform& item, float offset);
    // The item at the origin on each axis the view scrolls along; the offset is added to both
    // axes either way.
    static void SnapTo(engine::ScrollRect& scroll, const engine::Transform& item,
                       engine::Vector2 offset);
};

}  // namespace Tovik::Extensions
