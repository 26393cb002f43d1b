/*
 * Answers raycasts and overlap tests by walking the registered collider records, without asking a
 * Bullet world. Each query passes a visitor to one shared filter, discards colliders whose bounds
 * the query cannot reach, and then runs a narrower test on the shape itself. Rays and spheres use
 * the engine's own shape geometry, while boxes go through Bullet's convex distance algorithm.
 * Overlap results keep the order of the walk; ray hits are sorted by distance afterwards.
 */
#include "engine/physics/detail/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/physics/detail/ShapeGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::detail {
namespace {

// The colliders a query may report: live, in the world, on the mask, triggers as asked, and on
// a body that detects collisions.
template <class Visit>
void ForEachQueryable(std::uint64_t world, int mask, Triggers triggers, Visit&& visit) {
    // A query may be the first use of physics in a run, so the systems are plugged in here too.
    EnsurePhysicsSystems();
    // The map is keyed by creation index, which gives the overlap queries their order. The visitor
    // must not unregister the collider it receives, since that would erase the entry this loop
    // stands on.
    for (auto& [order, record] : State().colliders) {
        Collider& collider = *record->collider;
        if (collider.IsDestroyed()) {
            continue;
        }
        GameObject& go = collider.gameObject();
        if (go.scene() == nullptr || go.scene()->physicsScene().handle() != world) {
            continue;
        }
        // Bit n of the mask stands for layer n: an object on layer 3 passes only if the mask
        // contains 8.
        if ((mask & (1 << go.layer())) == 0) {
            continue;
        }
        if (triggers == Triggers::Ignore && collider.isTrigger()) {
            continue;
        }
        const Rigidbody* body = collider.attachedRigidbody();
        // A collider without a body has no such switch and stays visible to queries.
        if (body != nullptr && !body->detectCollisions()) {
            continue;
        }
        visit(collider);
    }
}

// Keeps the smallest distance the detector reports. Bullet gives penetration as a negative
// distance, so the minimum is the deepest contact; found tells a reported point from the large
// starting value.
struct ClosestResult : btDiscreteCollisionDetectorInterface::Result {
    btScalar distance = BT_LARGE_FLOAT;
    bool found = false;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        found = true;
        distance = std::min(distance, depth);
    }
};

// Runs GJK for the distance between the shapes and falls back on EPA for the depth once they
// penetrate. Separated shapes can also report a point, with a positive distance, so found alone
// does not mean overlap. A distance of exactly zero, mere touching, counts.
bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                   const btTransform& tb) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&a, &b, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ta;
    input.m_transformB = tb;
    ClosestResult result;
    detector.getClosestPoints(input, result, nullptr);
    return result.found && result.distance <= 0;
}

bool BoxOverlaps(const btBoxShape& box, const btTransform& boxPose, const Collider& collider) {
    const WorldShape placed = collider.worldShape();
    // A triangle mesh is not convex as a whole, so each triangle is tested as a small convex
    // shape, stopping at the first overlap.
    if (placed.dims.kind == ShapeKind::TriangleMesh) {
        const CookedMesh& mesh = *placed.dims.mesh;
        const btTransform identity = btTransform::getIdentity();
        // Three indices make a triangle and an incomplete tail is ignored: with 7 indices the loop
        // runs for 0 and 3 and leaves the last one out.
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            btVector3 corners[3];
            for (int k = 0; k < 3; ++k) {
                const Vector3 v = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + k])];
                // Scale, then rotation, then translation puts the corners in world space, which is
                // why the triangle is tested with an identity pose.
                corners[k] = ToBullet(placed.position +
                                      placed.rotation * Vector3::Scale(v, placed.dims.scale));
            }
            const btTriangleShape triangle(corners[0], corners[1], corners[2]);
            if (ConvexOverlap(box, boxPose, triangle, identity)) {
                return true;
            }
        }
        return false;
    }
    // The scale is built into the shape and the pose is passed separately. The local must outlive
    // the test, because convex points into the shape it owns.
    const BuiltShape built = BuildShape(collider.localShape(), collider.transform().lossyScale());
    const auto* convex = dynamic_cast<const btConvexShape*>(built.shape.get());
    // A missing or non-convex shape makes the cast yield null and counts as no overlap.
    return convex != nullptr &&
           ConvexOverlap(box, boxPose, *convex, ToBullet(placed.position, placed.rotation));
}

}  // namespace

std::vector<RaycastHit> RaycastWorld(std::uint64_t world, const Ray& ray, float maxDistance,
                                     int mask, Triggers triggers) {
    std::vector<RaycastHit> hits;
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    // Infinity passes and means an unlimited ray.
    if (ray.direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) {
        return hits;
    }
    ForEachQueryable(world, mask, triggers, [&](Collider& collider) {
        const WorldShape placed = collider.worldShape();
        float entry = 0.0f;
        if (!ShapeBounds(placed).IntersectRay(ray, entry) || entry > maxDistance) {
            return;
        }
        // The limit is needed again here: with a maximum of 5, a ray may enter the bounds at 4 yet
        // meet the surface only at 6.
        if (const std::optional<ShapeHit> hit =
                RaycastShape(placed, ray.origin, ray.direction, maxDistance)) {
            RaycastHit result;
            result.collider = Ref<Collider>(collider);
            result.rigidbody = Ref<Rigidbody>(collider.attachedRigidbody());
            result.gameObject = Ref<GameObject>(collider.gameObject());
            result.point = hit->point;
            result.normal = hit->normal;
            result.distance = hit->distance;
            hits.push_back(result);
        }
    });
    // Equal distances keep creation order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::vector<Collider*> OverlapSphereWorld(std::uint64_t world, Vector3 centre, float radius,
                                          int mask, Triggers triggers) {
    std::vector<Collider*> result;
    const Bounds reach{centre, {radius, radius, radius}};
    ForEachQueryable(world, mask, triggers, [&](Collider& collider) {
        const WorldShape placed = collider.worldShape();
        if (!ShapeBounds(placed).Intersects(reach)) {
            return;
        }
        const Vector3 closest = ClosestPointOnShape(placed, centre);
        // Comparing squares avoids a root, and the boundary is included: with radius 2, a closest
        // point at distance 2 gives 4 <= 4 and is reported.
        if (Vector3::SqrDistance(closest, centre) <= radius * radius) {
            result.push_back(&collider);
        }
    });
    return result;
}

std::vector<Collider*> OverlapBoxWorld(std::uint64_t world, Vector3 centre, Vector3 halfExtents,
                                       Quaternion orientation, int mask, Triggers triggers) {
    std::vector<Collider*> result;
    // Signs are dropped, so half extents of (-1, 2, 3) describe the same box as (1, 2, 3).
    const btVector3 half(std::fabs(halfExtents.x), std::fabs(halfExtents.y),
                         std::fabs(halfExtents.z));
    btBoxShape box(half);
    // With a margin, Bullet would test a shrunken core plus a rounded skin; zero keeps the corners
    // sharp at the full half extents.
    box.setMargin(0);
    const btTransform pose = ToBullet(centre, orientation);
    ScaledShape boxDims;
    boxDims.kind = ShapeKind::Box;
    boxDims.halfExtents = FromBullet(half);
    // The bounds of the turned box are the same for every collider, so they are computed once,
    // outside the walk.
    const Bounds reach = ShapeBounds({boxDims, centre, orientation});
    ForEachQueryable(world, mask, triggers, [&](Collider& collider) {
        // The bounds go first because BoxOverlaps may build a Bullet shape or walk a whole mesh.
        if (ShapeBounds(collider.worldShape()).Intersects(reach) &&
            BoxOverlaps(box, pose, collider)) {
            result.push_back(&collider);
        }
    });
    return result;
}

}  // namespace engine::detail
