#include "libs/components/SphereGizmo.h"

#include "engine/core/GameObject.h"

namespace Tovik {

void SphereGizmo::Awake() {
    // Nothing draws gizmos in the game, so the marker has nothing left to do.
    engine::Destroy(this);
}

}  // namespace Tovik
