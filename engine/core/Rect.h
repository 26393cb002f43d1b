#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// An axis-aligned 2D rectangle: x, y is the minimum corner (bottom-left in screen space).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    static constexpr Rect FromPositionSize(Vector2 position, Vector2 size) {
        return {position.x, position.y, size.x, size.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Setters of one edge keep the opposite edge where it is.
    void SetXMin(float value);
    void SetYMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    void SetPosition(Vector2 value);
    void SetSize(Vector2 value);
    void SetCenter(Vector2 value);

    // Minimum edges inclusive, maximum edges exclusive. A negative size contains nothing.
    bool Contains(Vector2 point) const;
    // Strict overlap: rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const;
    // Maps a point to 0..1 across the rectangle (unclamped), and back.
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point);
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized);

    // Exact: rectangles are layout results, compared as stored.
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace engine
