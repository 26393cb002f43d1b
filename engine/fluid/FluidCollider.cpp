/*
 * Gives each fluid collider, copies included, its own slot in the shared id list and picks the
 * physics collider it stands for. Construction appends the instance id; destruction zeroes the
 * entry instead of erasing it, so the indices after it do not shift.
 */
#include "engine/fluid/FluidCollider.h"

#include "engine/fluid/detail/FluidRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

FluidCollider::FluidCollider() {
    Register();
}

FluidCollider::FluidCollider(const FluidCollider& other) : Behaviour(other) {
    CopyAuthored(*this, other);
    Register();
}

FluidCollider::~FluidCollider() {
    std::vector<InstanceId>& ids = detail::FluidColliderIds();
    if (index_ >= 0 && static_cast<std::size_t>(index_) < ids.size() &&
        ids[static_cast<std::size_t>(index_)] == instanceId()) {
        ids[static_cast<std::size_t>(index_)] = 0;
    }
}

void FluidCollider::Register() {
    detail::EnsureFluidSystem();
    std::vector<InstanceId>& ids = detail::FluidColliderIds();
    index_ = static_cast<int>(ids.size());
    ids.push_back(instanceId());
}

Collider* FluidCollider::source() const {
    // hasSource_ tells a source that was set and later destroyed, which yields nullptr, from one
    // never set, which falls back to this object's own collider.
    return hasSource_ ? source_.get() : GetComponent<Collider>();
}

void FluidCollider::SetSource(Collider* collider) {
    source_ = collider;
    hasSource_ = collider != nullptr;
}

}  // namespace engine
