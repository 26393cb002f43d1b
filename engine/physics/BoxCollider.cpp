/*
 * Describes a box by centre and size and reports changes through ShapeChanged. The size comes from
 * the constructor, the setters or a mesh's bounds, and fitsOnAwake_ records whether Awake may
 * still choose it.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

BoxCollider::BoxCollider(Vector3 center, Vector3 size)
    : center_(center), size_(size), fitsOnAwake_(false) {}

void BoxCollider::SetCenter(Vector3 value) {
    center_ = value;
    fitsOnAwake_ = false;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 value) {
    size_ = value;
    fitsOnAwake_ = false;
    ShapeChanged();
}

void BoxCollider::FitToMesh(const Mesh& mesh) {
    const Bounds& bounds = mesh.bounds();
    center_ = bounds.center;
    size_ = bounds.size();
    fitsOnAwake_ = false;
    ShapeChanged();
}

detail::LocalShape BoxCollider::localShape() const {
    detail::LocalShape shape;
    shape.kind = detail::ShapeKind::Box;
    shape.center = center_;
    shape.size = size_;
    return shape;
}

void BoxCollider::Awake() {
    if (!fitsOnAwake_) {
        return;
    }
    // Cleared before the lookup, so there is a single attempt: a box that finds no mesh keeps its
    // current size, and a later Awake leaves it alone.
    fitsOnAwake_ = false;
    if (const MeshFilter* filter = GetComponent<MeshFilter>()) {
        if (const Mesh* mesh = filter->sharedMesh()) {
            FitToMesh(*mesh);
        }
    }
}

}  // namespace engine
