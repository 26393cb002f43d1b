#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"

#include <span>

namespace Tovik::Extensions {

/// Copies of vectors with one axis changed, per-axis maths, segment and polygon tests, averages
/// and random draws from a range held in a vector. Inputs are never changed.
class VectorExtensions {
public:
    // One axis replaced
    static engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector2 SetX(engine::Vector2 v, float x) { return {x, v.y}; }
    static engine::Vector2 SetY(engine::Vector2 v, float y) { return {v.x, y}; }

    // Moved
    static engine::Vector3 TranslateX(engine::Vector3 v, float dX) { return {v.x + dX, v.y, v.z}; }
    static engine::Vector3 TranslateY(engine::Vector3 v, float dY) { return {v.x, v.y + dY, v.z}; }
    static engine::Vector3 TranslateZ(engine::Vector3 v, float dZ) { return {v.x, v.y, v.z + dZ}; }
    static engine::Vector2 TranslateX(engine::Vector2 v, float dX) { return {v.x + dX, v.y}; }
    static engine::Vector2 TranslateY(engine::Vector2 v, float dY) { return {v.x, v.y + dY}; }
    static engine::Vector3 Translate(engine::Vector3 v, float dX, float dY, float dZ) {
        return {v.x + dX, v.y + dY, v.z + dZ};
    }
    static engine::Vector3 Translate(engine::Vector3 v, engine::Vector3 d) { return v + d; }
    static engine::Vector3 Translate(engine::Vector3 v, engine::Vector2 d) {
        return {v.x + d.x, v.y + d.y, v.z};
    }
    static engine::Vector2 Translate(engine::Vector2 v, float dX, float dY) {
        return {v.x + dX, v.y + dY};
    }
    static engine::Vector2 Translate(engine::Vector2 v, engine::Vector2 d) { return v + d; }
    // The 2D point lifted to depth dZ, not moved by it.
    static engine::Vector3 Translate(engine::Vector2 v, float dX, float dY, float dZ) {
        return {v.x + dX, v.y + dY, dZ};
    }

    // One axis negated
    static engine::Vector3 FlipX(engine::Vector3 v) { return {-v.x, v.y, v.z}; }
    static engine::Vector3 FlipY(engine::Vector3 v) { return {v.x, -v.y, v.z}; }
    static engine::Vector3 FlipZ(engine::Vector3 v) { return {v.x, v.y, -v.z}; }
    static engine::Vector2 FlipX(engine::Vector2 v) { return {-v.x, v.y}; }
    static engine::Vector2 FlipY(engine::Vector2 v) { return {v.x, -v.y}; }

    static engine::Vector3 AddZ(engine::Vector2 v, float z) { return {v.x, v.y, z}; }

    // Per-axis maths
    // Each axis by NumericExtensions::Clamp.
    static engine::Vector2 Clamp(engine::Vector2 v, float a, float b);
    static engine::Vector3 Clamp(engine::Vector3 v, float a, float b);
    // Zero when onNormal is too short to project on.
    static engine::Vector2 Project(engine::Vector2 v, engine::Vector2 onNormal);
    static float Volume(engine::Vector3 size) { return size.x * size.y * size.z; }
    static float Area(engine::Vector2 size) { return size.x * size.y; }
    // Per axis; a zero divisor gives an infinity (or NaN for 0 / 0).
    static engine::Vector2 Divide(engine::Vector2 a, engine::Vector2 b) {
        return {a.x / b.x, a.y / b.y};
    }
    static engine::Vector3 Divide(engine::Vector3 a, engine::Vector3 b) {
        return {a.x / b.x, a.y / b.y, a.z / b.z};
    }

    // Geometry
    // The point of the segment a-b nearest to `point`; a for a zero-length segment.
    static engine::Vector3 ClosestPointOnLine(engine::Vector3 point, engine::Vector3 a,
                                              engine::Vector3 b);
    // Convex polygons in the x-y plane, either winding; z is ignored. A point on an edge is
    // inside, a point on an edge's line beyond the edge is not. A polygon without area (no
    // vertices, one, or all on one line) holds only the points of its edges.
    static bool IsInPolygon(engine::Vector3 point, std::span<const engine::Vector3> vertices);
    static bool IsInPolygon(engine::Vector2 point, std::span<const engine::Vector2> vertices);

    // Zero for no vectors.
    static engine::Vector3 Average(std::span<const engine::Vector3> vectors);
    static engine::Vector2 Average(std::span<const engine::Vector2> vectors);

    // Random draws
    // A float from [v.x, v.y], both ends possible.
    static float RandomBetween(engine::Vector2 v);
    // An integer from [v.x, v.y), or [v.x, v.y] with inclusiveMax.
    static int RandomBetween(engine::Vector2Int v, bool inclusiveMax);
    // An integer range must say whether its maximum is included; it never silently turns into a
    // float draw.
    static float RandomBetween(engine::Vector2Int v) = delete;
};

}  // namespace Tovik::Extensions
