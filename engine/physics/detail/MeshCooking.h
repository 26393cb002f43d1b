#pragma once

#include "engine/physics/detail/ColliderShape.h"

namespace engine {
class Mesh;
}

namespace engine::detail {

// A mesh taken in for collision: its convex hull when `convex`, else its triangles as they are.
// Later edits to the mesh reach the collider only when it is given the mesh again.
CookedMesh CookMesh(const Mesh& mesh, bool convex);

}  // namespace engine::detail
