/*
 * Answers geometric questions about a single placed shape: ray hits, closest points, containment
 * and bounds, plus the volume, mass centre and inertia used for mass properties. Queries carry the
 * point or ray into the shape's own frame, where primitives are axis-aligned and centred, and
 * carry the answer back to world space. Hulls go one step further and undo the scale too, while
 * triangle tests bring the vertices out to world space instead. The functions share no state. Ray
 * directions must have unit length, because the ray parameter is returned as a distance.
 */
#include "engine/physics/detail/ShapeGeometry.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

namespace engine::detail {
namespace {

using V = Vector3;

// Undoes position and rotation but not scale, which the primitive dimensions already include.
V ToLocal(const WorldShape& shape, V point) {
    return Quaternion::Inverse(shape.rotation) * (point - shape.position);
}

// A rotation keeps lengths, so a ray parameter found in the local frame is also a world distance.
V DirectionToLocal(const WorldShape& shape, V direction) {
    return Quaternion::Inverse(shape.rotation) * direction;
}

V ToWorld(const WorldShape& shape, V point) {
    return shape.position + shape.rotation * point;
}

V AxisVector(int axis) {
    V v;
    v[axis] = 1.0f;
    return v;
}

// Entry distance into a sphere for a unit direction, from outside.
std::optional<float> RaySphere(V origin, V direction, V centre, float radius) {
    // With a unit direction the hit solves t² + 2bt + c = 0, so t = -b - sqrt(b² - c). From 5
    // units in front of a sphere of radius 1, b = -5 and c = 24, which gives t = 4.
    const V m = origin - centre;
    const float b = V::Dot(m, direction);
    const float c = V::Dot(m, m) - radius * radius;
    // Outside the sphere and heading away from its centre, so both roots lie behind the origin.
    if (c > 0.0f && b > 0.0f) {
        return std::nullopt;
    }
    const float disc = b * b - c;
    if (disc < 0.0f) {
        return std::nullopt;
    }
    // An origin inside the sphere has a negative entry root, which becomes 0.
    return Mathf::Max(0.0f, -b - std::sqrt(disc));
}

V ClosestOnSegment(V point, V a, V b) {
    const V ab = b - a;
    const float lengthSq = V::Dot(ab, ab);
    // A capsule whose halfSegment is zero gets here with both ends equal; it then behaves as a
    // sphere, and the division below is avoided.
    if (lengthSq <= 0.0f) {
        return a;
    }
    const float t = Mathf::Clamp(V::Dot(point - a, ab) / lengthSq, 0.0f, 1.0f);
    return a + ab * t;
}

// Ericson, Real-Time Collision Detection 5.1.5.
V ClosestOnTriangle(V p, V a, V b, V c) {
    const V ab = b - a;
    const V ac = c - a;
    const V ap = p - a;
    const float d1 = V::Dot(ab, ap);
    const float d2 = V::Dot(ac, ap);
    // The point projects before a along both edges, so the corner itself is closest. The tests for
    // b and c follow the same idea.
    if (d1 <= 0.0f && d2 <= 0.0f) {
        return a;
    }
    const V bp = p - b;
    const float d3 = V::Dot(ab, bp);
    const float d4 = V::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) {
        return b;
    }
    // vc, vb and va are the unnormalised barycentric weights of c, b and a. A weight at or below
    // zero puts the projection on or beyond the opposite edge, and the two sign tests confirm it
    // falls between that edge's ends.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        // d1 - d3 equals the squared length of ab, so this is the fraction along the edge: d1 = 3
        // and d3 = -1 give 0.75.
        return a + ab * (d1 / (d1 - d3));
    }
    const V cp = p - c;
    const float d5 = V::Dot(ab, cp);
    const float d6 = V::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) {
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // The projection lies inside the face, so the weights are divided by their sum to blend the
    // corners.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Cooked vertices are stored unscaled, so scale comes first, then rotation and position. The index
// is not checked and must lie within the vertex array.
V MeshVertex(const WorldShape& shape, int index) {
    return ToWorld(shape, V::Scale(shape.dims.mesh->vertices[static_cast<std::size_t>(index)],
                                   shape.dims.scale));
}

// ToMeshSpace divides by each component, so a flattened axis has to be turned away first.
// Negative, mirroring scales pass.
bool ScaleIsUsable(V scale) {
    return std::fabs(scale.x) > 1e-12f && std::fabs(scale.y) > 1e-12f &&
           std::fabs(scale.z) > 1e-12f;
}

// Mesh space: rotation and scale undone, so the cooked planes apply as they are.
V ToMeshSpace(const WorldShape& shape, V vector, bool isPoint) {
    const V local = isPoint ? ToLocal(shape, vector) : DirectionToLocal(shape, vector);
    const V s = shape.dims.scale;
    // Directions are deliberately not renormalised: at scale (2, 1, 1) the direction (1, 0, 0)
    // becomes (0.5, 0, 0), and t keeps its world meaning.
    return {local.x / s.x, local.y / s.y, local.z / s.z};
}

// The point must be strictly behind each outward-facing plane, so one on the surface counts as
// outside. Without planes or a usable scale there is no interior.
bool HullContains(const WorldShape& shape, V point) {
    const CookedMesh& mesh = *shape.dims.mesh;
    if (mesh.planeNormals.empty() || !ScaleIsUsable(shape.dims.scale)) {
        return false;
    }
    const V p = ToMeshSpace(shape, point, true);
    for (std::size_t i = 0; i < mesh.planeNormals.size(); ++i) {
        if (V::Dot(mesh.planeNormals[i], p) >= mesh.planeOffsets[i]) {
            return false;
        }
    }
    return true;
}

// Comparisons are strict, so a surface point is not contained and a ray may start there. Triangle
// meshes are treated as surfaces with no inside.
bool Contains(const WorldShape& shape, V point) {
    const ScaledShape& d = shape.dims;
    switch (d.kind) {
        case ShapeKind::Sphere:
            return V::SqrDistance(point, shape.position) < d.radius * d.radius;
        case ShapeKind::Box: {
            const V p = ToLocal(shape, point);
            return std::fabs(p.x) < d.halfExtents.x && std::fabs(p.y) < d.halfExtents.y &&
                   std::fabs(p.z) < d.halfExtents.z;
        }
        case ShapeKind::Capsule: {
            const V p = ToLocal(shape, point);
            const V axis = AxisVector(d.axis) * d.halfSegment;
            return V::SqrDistance(p, ClosestOnSegment(p, -axis, axis)) < d.radius * d.radius;
        }
        case ShapeKind::ConvexMesh:
            return d.mesh != nullptr && HullContains(shape, point);
        case ShapeKind::TriangleMesh:
        case ShapeKind::None:
            return false;
    }
    return false;
}

// Intersects the ray's intervals inside the three pairs of parallel faces: the latest entry and
// the earliest exit bound the part within the box. With half extent 1, a ray from x = -3 along +x
// enters at 2 and leaves at 4, with normal -x.
std::optional<ShapeHit> RayBox(const WorldShape& shape, V origin, V direction) {
    const V o = ToLocal(shape, origin);
    const V d = DirectionToLocal(shape, direction);
    const V h = shape.dims.halfExtents;
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    int nearAxis = -1;
    float nearSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces is between them for its whole length or not at all, and
        // dividing by zero here would spoil the interval.
        if (d[axis] == 0.0f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (-h[axis] - o[axis]) / d[axis];
        float t1 = (h[axis] - o[axis]) / d[axis];
        float sign = -1.0f;  // entering through the negative face
        // A ray travelling in the negative direction meets the positive face first, so entry, exit
        // and normal sign all change over.
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = axis;
            nearSign = sign;
        }
        tFar = Mathf::Min(tFar, t1);
    }
    // No axis is set for a zero direction; crossed intervals miss the box; a negative entry means
    // the box is behind the origin or around it.
    if (nearAxis < 0 || tNear > tFar || tNear < 0.0f) {
        return std::nullopt;
    }
    const V normal = shape.rotation * (AxisVector(nearAxis) * nearSign);
    return ShapeHit{tNear, origin + direction * tNear, normal};
}

// Treats the capsule as two spheres plus the side of a cylinder and keeps the nearest hit. The
// half of each sphere buried in the cylinder needs no special case, since the ray must cross the
// outer surface earlier and the smaller t wins.
std::optional<ShapeHit> RayCapsule(const WorldShape& shape, V origin, V direction) {
    const ScaledShape& dims = shape.dims;
    const V o = ToLocal(shape, origin);
    const V d = DirectionToLocal(shape, direction);
    const V u = AxisVector(dims.axis);
    const V a = u * -dims.halfSegment;
    const V b = u * dims.halfSegment;
    float best = Mathf::Infinity;
    V bestNormal;
    for (const V centre : {a, b}) {
        if (const std::optional<float> t = RaySphere(o, d, centre, dims.radius); t && *t < best) {
            best = *t;
            bestNormal = (o + d * *t - centre).normalized();
        }
    }
    // The side of the cylinder between the two end spheres.
    const V rel = o - a;
    // Removing the part along the axis reduces the side to a circle test in the perpendicular
    // plane. dPerp is shorter than a unit vector unless the ray is perpendicular to the axis, so
    // the quadratic must keep its leading term qa.
    const V dPerp = d - u * V::Dot(d, u);
    const V oPerp = rel - u * V::Dot(rel, u);
    const float qa = V::Dot(dPerp, dPerp);
    // A ray nearly parallel to the axis has no stable crossing with the side; the end spheres
    // decide alone.
    if (qa > 1e-12f) {
        const float qb = 2.0f * V::Dot(oPerp, dPerp);
        const float qc = V::Dot(oPerp, oPerp) - dims.radius * dims.radius;
        const float disc = qb * qb - 4.0f * qa * qc;
        if (disc >= 0.0f) {
            const float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
            // Height of the hit measured from end a. Outside 0 to twice halfSegment the infinite
            // cylinder is not part of the capsule.
            const float along = V::Dot(rel + d * t, u);
            if (t >= 0.0f && t < best && along >= 0.0f && along <= 2.0f * dims.halfSegment) {
                best = t;
                bestNormal = (oPerp + dPerp * t).normalized();
            }
        }
    }
    if (best == Mathf::Infinity) {
        return std::nullopt;
    }
    return ShapeHit{best, origin + direction * best, shape.rotation * bestNormal};
}

// Clips the ray against one half-space per plane, keeping the latest entry and the earliest exit.
// The caller must make sure that the mesh is not null.
std::optional<ShapeHit> RayHull(const WorldShape& shape, V origin, V direction) {
    const CookedMesh& mesh = *shape.dims.mesh;
    if (mesh.planeNormals.empty() || !ScaleIsUsable(shape.dims.scale)) {
        return std::nullopt;
    }
    // The ray keeps its parameter in mesh space, so t stays a world distance.
    const V o = ToMeshSpace(shape, origin, true);
    const V d = ToMeshSpace(shape, direction, false);
    float tEnter = 0.0f;
    float tExit = Mathf::Infinity;
    int enterPlane = -1;
    for (std::size_t i = 0; i < mesh.planeNormals.size(); ++i) {
        const V n = mesh.planeNormals[i];
        const float denom = V::Dot(n, d);
        // Positive when the origin is on the inner side of the plane, negative when it is in front
        // of it.
        const float inside = mesh.planeOffsets[i] - V::Dot(n, o);
        if (denom == 0.0f) {
            if (inside < 0.0f) {
                return std::nullopt;
            }
            continue;
        }
        const float t = inside / denom;
        // Moving against the outward normal enters the half-space. Using >= with a start of 0 lets
        // a ray that begins exactly on a face record that plane.
        if (denom < 0.0f) {
            if (t >= tEnter) {
                tEnter = t;
                enterPlane = static_cast<int>(i);
            }
        } else {
            tExit = Mathf::Min(tExit, t);
        }
        if (tEnter > tExit) {
            return std::nullopt;
        }
    }
    // No plane was entered at or ahead of the origin, so there is no entry face to report.
    if (enterPlane < 0) {
        return std::nullopt;
    }
    const V s = shape.dims.scale;
    const V n = mesh.planeNormals[static_cast<std::size_t>(enterPlane)];
    // Normals are divided by the scale, not multiplied, to stay perpendicular to the stretched
    // face: at scale (2, 1, 1) a normal along (1, 1, 0) turns to (1, 2, 0). A negative component
    // also flips it to the right side.
    const V normal = shape.rotation * V{n.x / s.x, n.y / s.y, n.z / s.z}.normalized();
    return ShapeHit{tEnter, origin + direction * tEnter, normal};
}

// Tests the ray against each triangle in world space, front faces only, and keeps the nearest hit.
// Cost grows with the triangle count, as no tree is used.
std::optional<ShapeHit> RayTriangles(const WorldShape& shape, V origin, V direction) {
    const CookedMesh& mesh = *shape.dims.mesh;
    const V s = shape.dims.scale;
    // A mirroring scale turns the faces inside out.
    const float facing = s.x * s.y * s.z < 0.0f ? -1.0f : 1.0f;
    float best = Mathf::Infinity;
    V bestNormal;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const V a = MeshVertex(shape, mesh.triangles[i]);
        const V e1 = MeshVertex(shape, mesh.triangles[i + 1]) - a;
        const V e2 = MeshVertex(shape, mesh.triangles[i + 2]) - a;
        const V p = V::Cross(direction, e2);
        // Positive when the ray runs against the face normal, after the mirror correction.
        const float det = V::Dot(e1, p) * facing;
        if (det <= 1e-12f) {
            continue;  // seen from behind, or edge-on
        }
        // The two facing factors cancel, leaving the inverse of the uncorrected determinant: -4
        // with facing -1 gives det 4 and inv -0.25. The coordinates u, v and t need that true
        // sign.
        const float inv = facing / det;
        const V toOrigin = origin - a;
        const float u = V::Dot(toOrigin, p) * inv;
        if (u < 0.0f || u > 1.0f) {
            continue;
        }
        const V q = V::Cross(toOrigin, e1);
        const float v = V::Dot(direction, q) * inv;
        if (v < 0.0f || u + v > 1.0f) {
            continue;
        }
        const float t = V::Dot(e2, q) * inv;
        if (t >= 0.0f && t < best) {
            best = t;
            bestNormal = (V::Cross(e1, e2) * facing).normalized();
        }
    }
    if (best == Mathf::Infinity) {
        return std::nullopt;
    }
    return ShapeHit{best, origin + direction * best, bestNormal};
}

// Checks each triangle and keeps the nearest result. A mesh without triangles returns the query
// point unchanged.
V ClosestOnTriangles(const WorldShape& shape, V point) {
    const CookedMesh& mesh = *shape.dims.mesh;
    V best = point;
    float bestSq = Mathf::Infinity;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const V c = ClosestOnTriangle(point, MeshVertex(shape, mesh.triangles[i]),
                                      MeshVertex(shape, mesh.triangles[i + 1]),
                                      MeshVertex(shape, mesh.triangles[i + 2]));
        const float sq = V::SqrDistance(c, point);
        if (sq < bestSq) {
            bestSq = sq;
            best = c;
        }
    }
    return best;
}

}  // namespace

std::optional<ShapeHit> RaycastShape(const WorldShape& shape, V origin, V direction,
                                     float maxDistance) {
    // A ray starting inside a solid reports no hit. This must come before the shape tests, since
    // RaySphere would return 0 from inside.
    if (Contains(shape, origin)) {
        return std::nullopt;
    }
    std::optional<ShapeHit> hit;
    switch (shape.dims.kind) {
        case ShapeKind::Sphere:
            if (const std::optional<float> t =
                    RaySphere(origin, direction, shape.position, shape.dims.radius)) {
                const V point = origin + direction * *t;
                hit = ShapeHit{*t, point, (point - shape.position).normalized()};
            }
            break;
        case ShapeKind::Box:
            hit = RayBox(shape, origin, direction);
            break;
        case ShapeKind::Capsule:
            hit = RayCapsule(shape, origin, direction);
            break;
        case ShapeKind::ConvexMesh:
            if (shape.dims.mesh != nullptr) {
                hit = RayHull(shape, origin, direction);
            }
            break;
        case ShapeKind::TriangleMesh:
            if (shape.dims.mesh != nullptr) {
                hit = RayTriangles(shape, origin, direction);
            }
            break;
        case ShapeKind::None:
            break;
    }
    // The shape tests ignore range, so the limit is applied here; a hit exactly at maxDistance
    // still counts.
    if (hit && hit->distance > maxDistance) {
        return std::nullopt;
    }
    return hit;
}

// A point inside a solid shape is its own closest point. Triangle meshes have no inside, so even a
// point they enclose moves to the nearest face.
V ClosestPointOnShape(const WorldShape& shape, V point) {
    const ScaledShape& d = shape.dims;
    switch (d.kind) {
        case ShapeKind::Sphere: {
            const V offset = point - shape.position;
            // Also catches a point exactly at the centre, where the offset has no direction to
            // normalise.
            if (offset.sqrMagnitude() <= d.radius * d.radius) {
                return point;
            }
            return shape.position + offset.normalized() * d.radius;
        }
        case ShapeKind::Box: {
            const V p = ToLocal(shape, point);
            const V h = d.halfExtents;
            // Clamping leaves coordinates already within the box alone, so no separate inside test
            // is needed.
            return ToWorld(shape, {Mathf::Clamp(p.x, -h.x, h.x), Mathf::Clamp(p.y, -h.y, h.y),
                                   Mathf::Clamp(p.z, -h.z, h.z)});
        }
        case ShapeKind::Capsule: {
            const V axis = AxisVector(d.axis) * d.halfSegment;
            const V p = ToLocal(shape, point);
            const V onAxis = ClosestOnSegment(p, -axis, axis);
            const V offset = p - onAxis;
            if (offset.sqrMagnitude() <= d.radius * d.radius) {
                return point;
            }
            return ToWorld(shape, onAxis + offset.normalized() * d.radius);
        }
        case ShapeKind::ConvexMesh:
            // HullContains is also false for a hull with no planes or a flattened axis; such a
            // hull still gets an answer from its triangles.
            if (d.mesh == nullptr || HullContains(shape, point)) {
                return point;
            }
            return ClosestOnTriangles(shape, point);
        case ShapeKind::TriangleMesh:
            return d.mesh == nullptr ? point : ClosestOnTriangles(shape, point);
        case ShapeKind::None:
            return point;
    }
    return point;
}

bool ShapeContains(const WorldShape& shape, V point) {
    return Contains(shape, point);
}

// Returns an axis-aligned world box as centre and half extents. Shapes with no geometry give a box
// of zero size at their position.
Bounds ShapeBounds(const WorldShape& shape) {
    const ScaledShape& d = shape.dims;
    const V ax = shape.rotation * V::right();
    const V ay = shape.rotation * V::up();
    const V az = shape.rotation * V::forward();
    auto absolute = [](V v) { return V{std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; };
    switch (d.kind) {
        case ShapeKind::Sphere:
            return {shape.position, {d.radius, d.radius, d.radius}};
        case ShapeKind::Box: {
            // Each rotated axis adds its absolute reach to the world axes. A cube of half extent 1
            // turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 in x and y.
            const V e = absolute(ax) * d.halfExtents.x + absolute(ay) * d.halfExtents.y +
                        absolute(az) * d.halfExtents.z;
            return {shape.position, e};
        }
        case ShapeKind::Capsule: {
            // Both end centres mirror each other about the position, so the absolute value of one
            // covers both.
            const V tip = shape.rotation * (AxisVector(d.axis) * d.halfSegment);
            return {shape.position, absolute(tip) + V{d.radius, d.radius, d.radius}};
        }
        case ShapeKind::ConvexMesh:
        case ShapeKind::TriangleMesh: {
            if (d.mesh == nullptr) {
                return {shape.position, V::zero()};
            }
            const Bounds& local = d.mesh->bounds;
            const V centre = ToWorld(shape, V::Scale(local.center, d.scale));
            // Mirroring would make extents negative, hence the absolute value. The result encloses
            // the rotated local bounds, not the vertices, so it can be looser than the mesh.
            const V h = absolute(V::Scale(local.extents, d.scale));
            return {centre, absolute(ax) * h.x + absolute(ay) * h.y + absolute(az) * h.z};
        }
        case ShapeKind::None:
            break;
    }
    return {shape.position, V::zero()};
}

// Meshes use the volume of their scaled bounding box, which is at least that of the solid they
// enclose.
float ShapeVolume(const ScaledShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box:
            return 8.0f * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
        case ShapeKind::Sphere:
            return 4.0f / 3.0f * Mathf::PI * shape.radius * shape.radius * shape.radius;
        case ShapeKind::Capsule: {
            const float r = shape.radius;
            // Cylinder plus the two caps as one sphere: radius 0.5 and halfSegment 0.5 give about
            // 0.785 + 0.524 = 1.309.
            return Mathf::PI * r * r * (2.0f * shape.halfSegment) +
                   4.0f / 3.0f * Mathf::PI * r * r * r;
        }
        case ShapeKind::ConvexMesh:
        case ShapeKind::TriangleMesh: {
            if (shape.mesh == nullptr) {
                return 0.0f;
            }
            const V size = V::Scale(shape.mesh->bounds.size(), shape.scale);
            return std::fabs(size.x * size.y * size.z);
        }
        case ShapeKind::None:
            break;
    }
    return 0.0f;
}

// Measured from the shape's origin in its unrotated frame. Primitives are centred there; a mesh
// uses the centre of its bounds, matching the box that ShapeVolume and ShapeUnitInertia assume.
V ShapeMassCentre(const ScaledShape& shape) {
    if ((shape.kind == ShapeKind::ConvexMesh || shape.kind == ShapeKind::TriangleMesh) &&
        shape.mesh != nullptr) {
        return V::Scale(shape.mesh->bounds.center, shape.scale);
    }
    return V::zero();
}

// Diagonal inertia per unit of mass about the mass centre, in the shape's own axes; it must be
// multiplied by a mass to be used.
V ShapeUnitInertia(const ScaledShape& shape) {
    auto boxInertia = [](V h) {
        // The usual divisor of 12 applies to full sizes; with half extents it becomes 3, since
        // (2h)² / 12 = h² / 3.
        return V{h.y * h.y + h.z * h.z, h.x * h.x + h.z * h.z, h.x * h.x + h.y * h.y} / 3.0f;
    };
    switch (shape.kind) {
        case ShapeKind::Box:
            return boxInertia(shape.halfExtents);
        case ShapeKind::Sphere: {
            const float i = 0.4f * shape.radius * shape.radius;
            return {i, i, i};
        }
        case ShapeKind::Capsule: {
            // Taken as a solid cylinder end to end: close enough for how it tumbles.
            const float r = shape.radius;
            // Radius 0.5 and halfSegment 0.5 give length 2, about 0.396 across and 0.125 around
            // the capsule's own axis.
            const float length = 2.0f * (shape.halfSegment + r);
            const float across = (3.0f * r * r + length * length) / 12.0f;
            V result{across, across, across};
            result[shape.axis] = 0.5f * r * r;
            return result;
        }
        case ShapeKind::ConvexMesh:
        case ShapeKind::TriangleMesh: {
            if (shape.mesh == nullptr) {
                break;
            }
            const V e = V::Scale(shape.mesh->bounds.extents, shape.scale);
            // Already relative to the centre of the bounds, so an off-centre mesh needs no shift
            // here.
            return boxInertia({std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)});
        }
        case ShapeKind::None:
            break;
    }
    // The inertia of a unit cube, (0.25 + 0.25) / 3, so a missing mesh or an empty shape still
    // yields a nonzero value.
    return {1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f};
}

}  // namespace engine::detail
