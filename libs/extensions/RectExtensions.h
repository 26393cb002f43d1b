#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Tovik::Extensions {

/// Rectangles scaled about their centre or about a given point.
class RectExtensions {
public:
    static engine::Rect ScaleSizeBy(engine::Rect rect, float scale);
    // Every edge's distance from the pivot times `scale`.
    static engine::Rect ScaleSizeBy(engine::Rect rect, float scale, engine::Vector2 pivot);
};

}  // namespace Tovik::Extensions
