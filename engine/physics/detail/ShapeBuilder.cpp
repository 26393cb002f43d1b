/*
 * Turns a collider's local shape and scale into the Bullet object that collides for it. The shape
 * is scaled first, and its kind then picks one helper, each working from those scaled dimensions.
 * Triangle meshes also fill the vertex and index arrays in the result, which Bullet reads in
 * place. A kind without usable geometry leaves the shape pointer null, so callers must check it.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>

#include "engine/physics/detail/BulletMath.h"

namespace engine::detail {
namespace {

// Bullet keeps a rounding margin inside boxes and outside hulls; thin pieces need a thin one.
constexpr btScalar BoxMargin = 0.04f;
constexpr btScalar HullMargin = 0.01f;
// Floor for radii and half extents, so that a zero scale still gives Bullet a shape with some
// size. The clamp touches the Bullet shape alone; the returned dims keep the unclamped values.
constexpr btScalar Smallest = 1e-4f;

std::unique_ptr<btCollisionShape> MakeBox(Vector3 halfExtents) {
    const btVector3 h(std::max<btScalar>(halfExtents.x, Smallest),
                      std::max<btScalar>(halfExtents.y, Smallest),
                      std::max<btScalar>(halfExtents.z, Smallest));
    auto box = std::make_unique<btBoxShape>(h);
    // A fifth of the thinnest half extent, capped at BoxMargin: a half extent of 0.1 gives 0.02,
    // and from 0.2 upwards it stays 0.04.
    box->setMargin(std::min(BoxMargin, 0.2f * h[h.minAxis()]));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ScaledShape& dims) {
    const btScalar radius = std::max<btScalar>(dims.radius, Smallest);
    // Bullet's capsule height is the distance between the end sphere centres, without the caps.
    const btScalar length = 2.0f * dims.halfSegment;
    switch (dims.axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, length);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, length);
        default:
            return std::make_unique<btCapsuleShape>(radius, length);
    }
}

std::unique_ptr<btCollisionShape> MakeHull(const ScaledShape& dims) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& v : dims.mesh->vertices) {
        // Passing false puts off the bounds update, which recalcLocalAabb then does once for all
        // points.
        hull->addPoint(ToBullet(Vector3::Scale(v, dims.scale)), false);
    }
    hull->recalcLocalAabb();
    hull->setMargin(HullMargin);
    // Fewer than four points enclose no volume and have no solid's faces to derive.
    if (hull->getNumPoints() >= 4) {
        hull->initializePolyhedralFeatures();
    }
    return hull;
}

void MakeTriangleMesh(const ScaledShape& dims, BuiltShape& built) {
    const CookedMesh& mesh = *dims.mesh;
    for (const Vector3& v : mesh.vertices) {
        const Vector3 scaled = Vector3::Scale(v, dims.scale);
        built.vertices.insert(built.vertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    built.indices = mesh.triangles;
    const int triangleCount = static_cast<int>(built.indices.size() / 3);
    if (triangleCount == 0 || built.vertices.empty()) {
        return;
    }
    // Bullet keeps pointers into both arrays instead of copying them, so they must outlive the
    // shape and must not be resized. Moving the vectors is fine, as their heap buffers stay put.
    built.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        triangleCount, built.indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(mesh.vertices.size()), built.vertices.data(),
        static_cast<int>(3 * sizeof(btScalar)));
    built.shape = std::make_unique<btBvhTriangleMeshShape>(built.meshInterface.get(), true);
}

}  // namespace

BuiltShape BuildShape(const LocalShape& shape, Vector3 lossyScale) {
    BuiltShape built;
    built.dims = ScaleShape(shape, lossyScale);
    const ScaledShape& dims = built.dims;
    switch (dims.kind) {
        case ShapeKind::Box:
            built.shape = MakeBox(dims.halfExtents);
            break;
        case ShapeKind::Sphere:
            built.shape =
                std::make_unique<btSphereShape>(std::max<btScalar>(dims.radius, Smallest));
            break;
        case ShapeKind::Capsule:
            built.shape = MakeCapsule(dims);
            break;
        case ShapeKind::ConvexMesh:
            if (dims.mesh != nullptr && !dims.mesh->vertices.empty()) {
                built.shape = MakeHull(dims);
            }
            break;
        case ShapeKind::TriangleMesh:
            if (dims.mesh != nullptr) {
                MakeTriangleMesh(dims, built);
            }
            break;
        case ShapeKind::None:
            break;
    }
    return built;
}

}  // namespace engine::detail
