/*
 * Casts a short ray and picks the closest hit out of a small static buffer, whose contents matter
 * only during one call.
 */
#include "game/flow/Raycaster.h"

#include "game/shared/Layers.h"

#include "engine/core/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

// 327681 is 1 + 65536 + 262144, one bit for each of the three layers, so a layer change that
// alters the sum fails the build here.
static_assert(Raycaster::LayerMask ==
              (Layers::Mask(Layers::Default) | Layers::Mask(Layers::CollectedItems) |
               Layers::Mask(Layers::RaycasterOnly)));

std::array<engine::RaycastHit, Raycaster::HitsCount>& Raycaster::RaycastResultBuffer() {
    static std::array<engine::RaycastHit, HitsCount> buffer;
    return buffer;
}

bool Raycaster::GroundRaycast(engine::Vector3 from, engine::Vector3 direction,
                              engine::RaycastHit& hit) {
    auto& buffer = RaycastResultBuffer();
    // The last call's hits are still in the buffer and would compete as real ones if this cast
    // filled fewer entries.
    buffer.fill(engine::RaycastHit{});
    engine::Physics::RaycastNonAlloc(engine::Ray(from, direction.normalized()), buffer,
                                     CastDistance, LayerMask);
    // The buffer is not trusted to be sorted: the nearest entry that has an object wins.
    engine::RaycastHit best = buffer[0];
    for (int i = 1; i < HitsCount; ++i) {
        const engine::RaycastHit& next = buffer[static_cast<std::size_t>(i)];
        const bool bestEmpty = best.collider.get() == nullptr;
        const bool nextCloser = next.collider.get() != nullptr && next.distance < best.distance;
        // An empty best gives way whatever its distance; distances 4, 2 and an empty entry leave
        // 2.
        if (bestEmpty || nextCloser) {
            best = next;
        }
    }
    hit = best.collider.get() != nullptr ? best : engine::RaycastHit{};
    return hit.collider.get() != nullptr;
}
