#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Graphic;
class VertexHelper;

/// Reworks the mesh of the graphic on its object after each vertex rebuild, in component order.
/// Turning it on or off, or changing it, rebuilds that graphic.
class BaseMeshEffect : public Behaviour {
public:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect& other) = default;

    virtual void ModifyMesh(VertexHelper& vh) = 0;

    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Marks the graphic's vertices dirty.
    void Refresh() const;
};

}  // namespace engine
