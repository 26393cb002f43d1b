#include "libs/extensions/RectExtensions.h"

namespace Tovik::Extensions {

engine::Rect RectExtensions::ScaleSizeBy(engine::Rect rect, float scale) {
    return ScaleSizeBy(rect, scale, rect.center());
}

engine::Rect RectExtensions::ScaleSizeBy(engine::Rect rect, float scale, engine::Vector2 pivot) {
    // Shift, scale the edges, shift back: the width comes from the scaled edges.
    rect.SetPosition(rect.position() - pivot);
    engine::Rect scaled = engine::Rect::MinMaxRect(rect.xMin() * scale, rect.yMin() * scale,
                                                   rect.xMax() * scale, rect.yMax() * scale);
    scaled.SetPosition(scaled.position() + pivot);
    return scaled;
}

}  // namespace Tovik::Extensions
