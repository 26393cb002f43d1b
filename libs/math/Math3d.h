#pragma once

#include "engine/core/Plane.h"
#include "engine/core/Vector3.h"

#include <span>

namespace Tovik {

/// Plane and line intersections and nearest points on lines, segments and polygon outlines.
class Math3d {
public:
    // The line where two planes meet, through each plane's point nearest to `position`.
    static bool PlanePlaneIntersection(engine::Vector3& linePoint, engine::Vector3& lineVec,
                                       const engine::Plane& planeA, const engine::Plane& planeB,
                                       engine::Vector3 position);
    // Both outputs start at zero; the direction is the normals' cross product, not normalised,
    // and is set even when the planes count as parallel (false, line point zero).
    static bool PlanePlaneIntersection(engine::Vector3& linePoint, engine::Vector3& lineVec,
                                       engine::Vector3 plane1Normal, engine::Vector3 plane1Position,
                                       engine::Vector3 plane2Normal,
                                       engine::Vector3 plane2Position);

    // The point of line 1 nearest to line 2; false with the point at zero for parallel lines.
    static bool ClosestPointOnLine(engine::Vector3& closestPoint, engine::Vector3 linePoint1,
                                   engine::Vector3 lineVec1, engine::Vector3 linePoint2,
                                   engine::Vector3 lineVec2);

    // `lineVec` of unit length.
    static engine::Vector3 ProjectPointOnLine(engine::Vector3 linePoint, engine::Vector3 lineVec,
                                              engine::Vector3 point);
    // For a point on the segment's line: 0 on the segment, 1 at or before its start, 2 beyond
    // its end.
    static int PointOnWhichSideOfLineSegment(engine::Vector3 linePoint1, engine::Vector3 linePoint2,
                                             engine::Vector3 point);
    // The projection on the segment's line, clamped to the segment.
    static engine::Vector3 ProjectPointOnLineSegment(engine::Vector3 linePoint1,
                                                     engine::Vector3 linePoint2,
                                                     engine::Vector3 point);

    // The nearest point on the edges i -> i + 1, and last -> first when `close`; ties go to the
    // earlier edge. With no edge at all, the point itself.
    static engine::Vector3 ClosestPointOnPolygon(engine::Vector3 point,
                                                 std::span<const engine::Vector3> polygon,
                                                 bool close);
};

}  // namespace Tovik
