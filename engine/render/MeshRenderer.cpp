/*
 * Looks up the mesh filter on each call rather than caching it, and falls back to the base class's
 * zero-size box when there is no filter or mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->sharedMesh() : nullptr;
    return mesh != nullptr ? TransformBox(transform().localToWorldMatrix(), mesh->bounds())
                           : Renderer::bounds();
}

}  // namespace engine
