/*
 * Keeps the settings shared by the physics worlds and runs ray and overlap queries against the
 * main one. Settings live in detail::State(); the setters call EnsurePhysicsSystems before
 * writing, the getters just read. Queries fetch the main world's id at each call and pass it to
 * the detail functions, which return a full vector; the NonAlloc forms then copy its front into
 * the caller's span.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <string>

#include "engine/physics/detail/PhysicsQueries.h"
#include "engine/physics/detail/PhysicsState.h"

#include "engine/core/UsageError.h"

namespace engine {
namespace {

std::uint64_t Main() {
    return detail::MainWorld().id();
}

// Guards both the row index into touches and the shift by a column, since shifting a 32-bit value
// by 32 or more is undefined. 0 and 31 pass; -1 and 32 throw.
void CheckLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw UsageError("Physics: layer must be 0..31, got " + std::to_string(layer));
    }
}

// Keeps the order of found and drops what does not fit: 5 hits into a span of 3 write the first 3
// and return 3. Slots past the returned count keep their old contents.
template <class T>
int CopyInto(const std::vector<T>& found, std::span<T> results) {
    const std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

}  // namespace

Vector3 Physics::gravity() {
    return detail::State().gravity;
}

void Physics::SetGravity(Vector3 value) {
    detail::EnsurePhysicsSystems();
    detail::State().gravity = value;
}

bool Physics::autoSimulation() {
    return detail::State().autoSimulation;
}

void Physics::SetAutoSimulation(bool value) {
    detail::EnsurePhysicsSystems();
    detail::State().autoSimulation = value;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    detail::EnsurePhysicsSystems();
    detail::PhysicsState& state = detail::State();
    // The table must stay symmetric, so a pair is written twice: ignoring 3 and 5 clears bit 5 of
    // row 3 and bit 3 of row 5. For equal layers both writes hit the same bit.
    const auto set = [&](int row, int column) {
        std::uint32_t& bits = state.touches[static_cast<std::size_t>(row)];
        const std::uint32_t bit = 1u << static_cast<unsigned>(column);
        bits = ignore ? (bits & ~bit) : (bits | bit);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    state.refilterAll = true;
    state.structureDirty = true;
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    // A clear bit means ignored. One row is enough to read because IgnoreLayerCollision writes
    // both.
    return (detail::State().touches[static_cast<std::size_t>(layerA)] &
            (1u << static_cast<unsigned>(layerB))) == 0;
}

PhysicsScene Physics::defaultScene() {
    return PhysicsScene::FromHandle(Main());
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int mask,
                                           Triggers triggers) {
    return defaultScene().Raycast(ray, maxDistance, mask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int mask, Triggers triggers) {
    return CopyInto(detail::RaycastWorld(Main(), ray, maxDistance, mask, triggers), results);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int mask,
                                            Triggers triggers) {
    return detail::RaycastWorld(Main(), ray, maxDistance, mask, triggers);
}

int Physics::OverlapSphereNonAlloc(Vector3 centre, float radius, std::span<Collider*> results,
                                   int mask, Triggers triggers) {
    return CopyInto(detail::OverlapSphereWorld(Main(), centre, radius, mask, triggers), results);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 centre, float radius, int mask,
                                              Triggers triggers) {
    return detail::OverlapSphereWorld(Main(), centre, radius, mask, triggers);
}

int Physics::OverlapBoxNonAlloc(Vector3 centre, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int mask, Triggers triggers) {
    return CopyInto(
        detail::OverlapBoxWorld(Main(), centre, halfExtents, orientation, mask, triggers), results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 centre, Vector3 halfExtents,
                                           Quaternion orientation, int mask, Triggers triggers) {
    return detail::OverlapBoxWorld(Main(), centre, halfExtents, orientation, mask, triggers);
}

}  // namespace engine
