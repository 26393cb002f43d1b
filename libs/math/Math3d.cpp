/*
 * Solves small plane and line problems with dot and cross products, keeping no state between
 * calls. The intersection functions report near-parallel input through a false return and a zero
 * point, so the result has to be checked before the point is used. Segment projection chains three
 * steps: project on the endless line, classify the projection against the segment, then pick the
 * projection or an end point.
 */
#include "libs/math/Math3d.h"

#include "libs/extensions/VectorExtensions.h"

#include "engine/core/Mathf.h"

#include <cstddef>
#include <limits>

namespace Tovik {
namespace {

// Below this the planes' normals are too close to parallel for a stable line.
constexpr float ParallelPlanesLimit = 0.006f;

}  // namespace

bool Math3d::PlanePlaneIntersection(engine::Vector3& linePoint, engine::Vector3& lineVec,
                                    const engine::Plane& planeA, const engine::Plane& planeB,
                                    engine::Vector3 position) {
    // The choice of plane points matters. The step from position to plane B and the later slide
    // inside that plane are both at right angles to the line, so the line point found is the one
    // nearest to position.
    return PlanePlaneIntersection(linePoint, lineVec, planeA.normal,
                                  planeA.ClosestPointOnPlane(position), planeB.normal,
                                  planeB.ClosestPointOnPlane(position));
}

bool Math3d::PlanePlaneIntersection(engine::Vector3& linePoint, engine::Vector3& lineVec,
                                    engine::Vector3 plane1Normal, engine::Vector3 plane1Position,
                                    engine::Vector3 plane2Normal, engine::Vector3 plane2Position) {
    linePoint = engine::Vector3::zero();
    lineVec = engine::Vector3::Cross(plane1Normal, plane2Normal);
    // Runs inside plane 2, across the line.
    const engine::Vector3 towardLine = engine::Vector3::Cross(plane2Normal, lineVec);
    // Equals the squared length of the normals' cross product. With unit normals that is the
    // squared sine of the angle between the planes, so the limit of 0.006 rejects angles below
    // about 4.4 degrees; longer or shorter normals shift that angle.
    const float denominator = engine::Vector3::Dot(plane1Normal, towardLine);
    if (engine::Mathf::Abs(denominator) <= ParallelPlanesLimit) {
        return false;
    }
    const float t =
        engine::Vector3::Dot(plane1Normal, plane1Position - plane2Position) / denominator;
    // For the planes x = 3 and y = 2, with plane points (3, 0, 0) and (0, 2, 0), towardLine is (1,
    // 0, 0) and t is 3, which gives (3, 2, 0).
    linePoint = plane2Position + towardLine * t;
    return true;
}

bool Math3d::ClosestPointOnLine(engine::Vector3& closestPoint, engine::Vector3 linePoint1,
                                engine::Vector3 lineVec1, engine::Vector3 linePoint2,
                                engine::Vector3 lineVec2) {
    closestPoint = engine::Vector3::zero();
    const float a = engine::Vector3::Dot(lineVec1, lineVec1);
    const float b = engine::Vector3::Dot(lineVec1, lineVec2);
    const float e = engine::Vector3::Dot(lineVec2, lineVec2);
    // Zero for parallel directions and also when either direction is zero. It scales with the
    // squared lengths of both, so very short directions can be taken for parallel ones.
    const float denominator = a * e - b * b;
    if (engine::Mathf::Abs(denominator) <= engine::Mathf::Epsilon) {
        return false;
    }
    const engine::Vector3 r = linePoint1 - linePoint2;
    const float c = engine::Vector3::Dot(lineVec1, r);
    const float f = engine::Vector3::Dot(lineVec2, r);
    // The directions need not be unit length, as the division evens that out. For the x axis and a
    // line along z through (4, 1, 0), c is -4 and f is 0, so s is 4 and the point is (4, 0, 0).
    const float s = (b * f - c * e) / denominator;
    closestPoint = linePoint1 + lineVec1 * s;
    return true;
}

engine::Vector3 Math3d::ProjectPointOnLine(engine::Vector3 linePoint, engine::Vector3 lineVec,
                                           engine::Vector3 point) {
    // Nothing divides by the squared length, so a direction of length 2 would carry the point 4
    // times too far.
    return linePoint + lineVec * engine::Vector3::Dot(point - linePoint, lineVec);
}

int Math3d::PointOnWhichSideOfLineSegment(engine::Vector3 linePoint1, engine::Vector3 linePoint2,
                                          engine::Vector3 point) {
    const engine::Vector3 segment = linePoint2 - linePoint1;
    const engine::Vector3 toPoint = point - linePoint1;
    // Includes zero, so the start itself gives 1, as does a segment whose ends coincide. The end
    // itself gives 0, because the comparison below is strict.
    if (engine::Vector3::Dot(toPoint, segment) <= 0.0f) {
        return 1;
    }
    return toPoint.sqrMagnitude() > segment.sqrMagnitude() ? 2 : 0;
}

engine::Vector3 Math3d::ProjectPointOnLineSegment(engine::Vector3 linePoint1,
                                                  engine::Vector3 linePoint2,
                                                  engine::Vector3 point) {
    // Normalised because ProjectPointOnLine relies on a unit direction.
    const engine::Vector3 direction = (linePoint2 - linePoint1).normalized();
    const engine::Vector3 projected = ProjectPointOnLine(linePoint1, direction, point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
        case 0:
            return projected;
        case 1:
            return linePoint1;
        default:
            return linePoint2;
    }
}

engine::Vector3 Math3d::ClosestPointOnPolygon(engine::Vector3 point,
                                              std::span<const engine::Vector3> polygon,
                                              bool close) {
    const std::size_t count = polygon.size();
    engine::Vector3 closest = point;
    float bestDistance = std::numeric_limits<float>::max();
    // The zero test comes first because count - 1 would wrap round to a huge unsigned number. A
    // single point has no edge when open and one edge back to itself when closed.
    const std::size_t edges = count == 0 ? 0 : (close ? count : count - 1);
    for (std::size_t i = 0; i < edges; ++i) {
        const engine::Vector3 candidate = Extensions::VectorExtensions::ClosestPointOnLine(
            point, polygon[i], polygon[(i + 1) % count]);
        const float distance = engine::Vector3::Distance(point, candidate);
        // A strict comparison keeps the earlier edge on a tie, for instance when the nearest point
        // is a corner shared by two edges.
        if (distance < bestDistance) {
            bestDistance = distance;
            closest = candidate;
        }
    }
    return closest;
}

}  // namespace Tovik
