#pragma once

#include "engine/core/Behaviour.h"

namespace Tovik {

/// Breaks the visible mesh of its object into one physics piece per triangle and blows the
/// pieces apart. The pieces belong to the source's scene and go with it; each piece's mesh
/// belongs to the piece.
class TriangleExplosion : public engine::Behaviour {
public:
    // Splits within the call, then hides the source and, when asked, destroys it (at the end of
    // the frame). A source without a mesh, or with fewer materials than sub-meshes, logs one
    // error and is left as it is.
    void SplitMesh(bool destroy);
};

}  // namespace Tovik
