/*
 * Turns a contact's collider index back into its object through a bounds-checked read of the
 * shared id list, whose length, destroyed entries included, is also the number of indices handed
 * out.
 */
#include "engine/fluid/FluidColliderWorld.h"

#include <vector>

#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/detail/FluidRegistry.h"

namespace engine {

FluidCollider* FluidColliderWorld::Owner(int index) {
    const std::vector<InstanceId>& ids = detail::FluidColliderIds();
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) {
        return nullptr;
    }
    return static_cast<FluidCollider*>(detail::LookupLive(ids[static_cast<std::size_t>(index)]));
}

int FluidColliderWorld::indexCount() {
    return static_cast<int>(detail::FluidColliderIds().size());
}

}  // namespace engine
