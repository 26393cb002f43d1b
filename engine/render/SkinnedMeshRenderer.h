#pragma once

#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

/// Draws a mesh deformed by bones; here the mesh stays in its bind pose.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    Mesh* sharedMesh() const { return sharedMesh_.get(); }
    void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }
    Transform* rootBone() const { return rootBone_.get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }
    // Bones in the mesh's bind order; nullptr for a bone that is gone.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool value) { updateWhenOffscreen_ = value; }
    // Relative to the root bone (or this transform); the mesh's bounds unless set.
    Bounds localBounds() const;
    void SetLocalBounds(const Bounds& value) { localBounds_ = value; }

    // Writes the current (bind) pose into target.
    void BakeMesh(Mesh& target) const;

    Bounds bounds() const override;

private:
    Ref<Mesh> sharedMesh_;
    Ref<Transform> rootBone_;
    std::vector<Ref<Transform>> bones_;
    std::optional<Bounds> localBounds_;
    bool updateWhenOffscreen_ = false;
};

}  // namespace engine
