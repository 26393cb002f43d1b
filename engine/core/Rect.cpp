/*
 * Edits, hit-tests and maps points for a rectangle stored as a minimum corner plus a size. The
 * maximum edges are sums, so moving a minimum edge has to rewrite the size too.
 */
#include "engine/core/Rect.h"

namespace engine {

void Rect::SetXMin(float value) {
    // Read before x changes, since xMax() is x + width: with x 2 and width 6, moving the edge to 5
    // leaves width 3 and the maximum still at 8.
    const float oldMax = xMax();
    x = value;
    width = oldMax - value;
}

void Rect::SetYMin(float value) {
    const float oldMax = yMax();
    y = value;
    height = oldMax - value;
}

void Rect::SetPosition(Vector2 value) {
    x = value.x;
    y = value.y;
}

void Rect::SetSize(Vector2 value) {
    width = value.x;
    height = value.y;
}

void Rect::SetCenter(Vector2 value) {
    x = value.x - width * 0.5f;
    y = value.y - height * 0.5f;
}

bool Rect::Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
           other.yMin() < yMax();
}

Vector2 Rect::PointToNormalized(const Rect& rect, Vector2 point) {
    // With no width to divide by, every point maps to 0 on this axis.
    const float u = rect.width != 0.0f ? (point.x - rect.x) / rect.width : 0.0f;
    const float v = rect.height != 0.0f ? (point.y - rect.y) / rect.height : 0.0f;
    return {u, v};
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, Vector2 normalized) {
    return {rect.x + rect.width * normalized.x, rect.y + rect.height * normalized.y};
}

}  // namespace engine
