/*
 * Copies a render mesh into a CookedMesh, which holds its own vertices and indices. A non-convex
 * mesh keeps its points and triangles as they are; a convex one goes through Bullet's hull
 * computer, and AddHullFaces then derives planes and triangles from the hull. Empty input or an
 * empty hull gives a mesh with no vertices and default bounds, still with its own serial.
 */
#include "engine/physics/detail/MeshCooking.h"

#include "engine/physics/detail/PhysicsState.h"

#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

#include <LinearMath/btConvexHullComputer.h>

#include <cstdint>
#include <vector>

namespace engine::detail {
namespace {

Bounds BoundsOf(const std::vector<Vector3>& points) {
    // front() below needs at least one point.
    if (points.empty()) {
        return {};
    }
    Vector3 low = points.front();
    Vector3 high = points.front();
    for (const Vector3& p : points) {
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    return Bounds::FromMinMax(low, high);
}

Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

// Faces of the hull as outward planes and fan triangles.
void AddHullFaces(const btConvexHullComputer& hull, CookedMesh& cooked) {
    // The average of the hull's vertices lies within the hull, so it can tell which side of a face
    // is the inner one. The division needs at least one vertex, which CookMesh checks before the
    // call.
    Vector3 centroid;
    for (const Vector3& v : cooked.vertices) {
        centroid += v;
    }
    centroid /= static_cast<float>(cooked.vertices.size());
    for (int f = 0; f < hull.faces.size(); ++f) {
        std::vector<int> loop;
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* edge = first;
        // Follows the edges round the face until the first comes up again; the size test ends the
        // walk if the links never lead back.
        do {
            loop.push_back(edge->getSourceVertex());
            edge = edge->getNextEdgeOfFace();
        } while (edge != first && loop.size() <= static_cast<std::size_t>(hull.edges.size()));
        if (loop.size() < 3) {
            continue;
        }
        // Newell's normal copes with slightly uneven polygons.
        Vector3 normal;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Vector3 a = cooked.vertices[static_cast<std::size_t>(loop[i])];
            const Vector3 b =
                cooked.vertices[static_cast<std::size_t>(loop[(i + 1) % loop.size()])];
            normal += Vector3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                              (a.x - b.x) * (a.y + b.y)};
        }
        normal = normal.normalized();
        const Vector3 origin = cooked.vertices[static_cast<std::size_t>(loop[0])];
        // A centroid in front of the plane means the normal points inwards, so it is turned round
        // before the plane is stored.
        if (Vector3::Dot(normal, centroid - origin) > 0.0f) {
            normal = -normal;
        }
        // A zero normal can't describe a plane, so the face is dropped whole, its triangles too.
        if (normal.sqrMagnitude() == 0.0f) {
            continue;
        }
        cooked.planeNormals.push_back(normal);
        cooked.planeOffsets.push_back(Vector3::Dot(normal, origin));
        // Fans out from the first corner: a face with 5 corners gives 3 triangles.
        for (std::size_t i = 1; i + 1 < loop.size(); ++i) {
            int b = loop[i];
            int c = loop[i + 1];
            const Vector3 faceNormal =
                Vector3::Cross(cooked.vertices[static_cast<std::size_t>(b)] - origin,
                               cooked.vertices[static_cast<std::size_t>(c)] - origin);
            // Swapping two corners reverses the winding, so the triangle faces the same way as its
            // plane.
            if (Vector3::Dot(faceNormal, normal) < 0.0f) {
                std::swap(b, c);
            }
            cooked.triangles.insert(cooked.triangles.end(), {loop[0], b, c});
        }
    }
}

}  // namespace

CookedMesh CookMesh(const Mesh& mesh, bool convex) {
    CookedMesh cooked;
    cooked.convex = convex;
    // Taken before the early returns, so empty results also count as a new cooking.
    cooked.serial = State().nextMeshSerial++;
    const std::vector<Vector3>& points = mesh.vertices();
    if (!convex) {
        cooked.vertices = points;
        cooked.triangles = mesh.triangles();
        cooked.bounds = BoundsOf(cooked.vertices);
        return cooked;
    }
    if (points.empty()) {
        return cooked;
    }
    btConvexHullComputer hull;
    // Bullet reads the floats straight from the vector, stepping by sizeof(Vector3), so x, y and z
    // must lie next to each other as floats. The two zeros ask for no shrinking of the hull.
    hull.compute(&points.front().x, static_cast<int>(sizeof(Vector3)),
                 static_cast<int>(points.size()), 0.0f, 0.0f);
    for (int i = 0; i < hull.vertices.size(); ++i) {
        cooked.vertices.push_back(FromBullet(hull.vertices[i]));
    }
    if (cooked.vertices.empty()) {
        return cooked;
    }
    cooked.bounds = BoundsOf(cooked.vertices);
    // Needs the vertices copied in hull order, as the hull's edges refer to them by index.
    AddHullFaces(hull, cooked);
    return cooked;
}

}  // namespace engine::detail
