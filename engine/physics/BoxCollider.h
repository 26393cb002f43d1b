#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

/// A box. Added to an object whose mesh filter holds a mesh, it takes the mesh's bounds.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vector3 center, Vector3 size);
    BoxCollider(const BoxCollider& other) = default;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 value);
    // Centre and size from the mesh's bounds.
    void FitToMesh(const Mesh& mesh);
    // True until the box has been sized, by hand or from a mesh.
    bool fitsOnAwake() const { return fitsOnAwake_; }

    detail::LocalShape localShape() const override;
    void Awake() override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
    bool fitsOnAwake_ = true;
};

}  // namespace engine
