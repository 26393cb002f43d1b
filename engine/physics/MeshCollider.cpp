/*
 * Keeps a cooked copy of a mesh and offers it as a collision shape. Assigning a mesh or switching
 * convex cooks again, since the convex flag is an input to cooking.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/detail/MeshCooking.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshCollider::MeshCollider(Mesh* sharedMesh, bool convex)
    : sharedMesh_(sharedMesh), convex_(convex) {
    Cook();
}

void MeshCollider::SetSharedMesh(Mesh* mesh) {
    sharedMesh_ = mesh;
    Cook();
}

void MeshCollider::SetConvex(bool value) {
    if (convex_ == value) {
        return;
    }
    convex_ = value;
    Cook();
}

detail::LocalShape MeshCollider::localShape() const {
    detail::LocalShape shape;
    // With nothing cooked, the default LocalShape goes out without a mesh pointer.
    if (cooked_.vertices.empty()) {
        return shape;
    }
    shape.kind = convex_ ? detail::ShapeKind::ConvexMesh : detail::ShapeKind::TriangleMesh;
    // Points into this collider, so the shape must not outlive it, and the next Cook replaces the
    // data behind the pointer.
    shape.mesh = &cooked_;
    return shape;
}

void MeshCollider::Awake() {
    if (sharedMesh_.get() != nullptr) {
        return;
    }
    if (const MeshFilter* filter = GetComponent<MeshFilter>()) {
        SetSharedMesh(filter->sharedMesh());
    }
}

void MeshCollider::Cook() {
    const Mesh* mesh = sharedMesh_.get();
    // A null mesh clears the cooked data, so the old shape does not linger.
    cooked_ = mesh != nullptr ? detail::CookMesh(*mesh, convex_) : detail::CookedMesh{};
    ShapeChanged();
}

}  // namespace engine
