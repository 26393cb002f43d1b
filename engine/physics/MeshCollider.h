#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/detail/ColliderShape.h"

#include "engine/core/Ref.h"

namespace engine {

class Mesh;

/// A mesh's triangles, or their convex hull when convex. A non-convex one suits static and
/// kinematic objects only. The mesh is read when assigned; later edits need a new assignment.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(Mesh* sharedMesh, bool convex = false);
    MeshCollider(const MeshCollider& other) = default;

    Mesh* sharedMesh() const { return sharedMesh_.get(); }
    void SetSharedMesh(Mesh* mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool value);

    detail::LocalShape localShape() const override;
    // Without a mesh of its own it takes the mesh filter's, as when added in an editor.
    void Awake() override;

private:
    void Cook();

    Ref<Mesh> sharedMesh_;
    bool convex_ = false;
    detail::CookedMesh cooked_;
};

}  // namespace engine
