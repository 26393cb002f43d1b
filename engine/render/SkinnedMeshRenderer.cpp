/*
 * Answers queries about a skinned mesh without applying the bones to it. World bounds are built
 * from localBounds(), where an explicitly set box wins over the mesh's own, and are then mapped
 * through the root bone or this transform.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> result;
    result.reserve(bones_.size());
    for (const Ref<Transform>& bone : bones_) {
        result.push_back(bone.get());
    }
    return result;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
}

Bounds SkinnedMeshRenderer::localBounds() const {
    if (localBounds_) {
        return *localBounds_;
    }
    const Mesh* mesh = sharedMesh_.get();
    return mesh != nullptr ? mesh->bounds() : Bounds{};
}

void SkinnedMeshRenderer::BakeMesh(Mesh& target) const {
    const Mesh* mesh = sharedMesh_.get();
    target.Clear();
    if (mesh == nullptr) {
        return;
    }
    target.SetVertices(mesh->vertices());
    target.SetNormals(mesh->normals());
    target.SetTangents(mesh->tangents());
    target.SetUV(mesh->uv());
    target.SetColors(mesh->colors());
    // SetTriangles refuses missing sub-meshes and indices outside the vertices, so both the
    // vertices and the sub-mesh count have to be in place before the loop.
    target.SetSubMeshCount(mesh->subMeshCount());
    for (int i = 0; i < mesh->subMeshCount(); ++i) {
        // Bounds are not calculated per sub-mesh, since the source's box is copied afterwards.
        target.SetTriangles(mesh->GetTriangles(i), i, false);
    }
    target.SetBounds(mesh->bounds());
}

Bounds SkinnedMeshRenderer::bounds() const {
    // A root bone that is gone reads as null, so the box then follows this transform.
    const Transform* root = rootBone_.get();
    const Transform& frame = root != nullptr ? *root : transform();
    return TransformBox(frame.localToWorldMatrix(), localBounds());
}

}  // namespace engine
