#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    // The filter's mesh bounds in world space.
    Bounds bounds() const override;
};

}  // namespace engine
