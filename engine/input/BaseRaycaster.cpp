#include "engine/input/BaseRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/input/detail/InputSystem.h"

namespace engine {
namespace {

// Every raycaster made, templates and disabled ones too, pruned once gone. Plain ids, not Refs:
// a clone made meanwhile would remap Refs copied while the vector grows.
std::vector<InstanceId>& Registry() {
    static std::vector<InstanceId> registry;
    return registry;
}

void Register(BaseRaycaster& raycaster) {
    detail::EnsureInputSystem();
    Registry().push_back(raycaster.instanceId());
}

BaseRaycaster* Lookup(InstanceId id) {
    return dynamic_cast<BaseRaycaster*>(detail::LookupLive(id));
}

}  // namespace

BaseRaycaster::BaseRaycaster() {
    Register(*this);
}

BaseRaycaster::BaseRaycaster(const BaseRaycaster& other) : Behaviour(other) {
    CopyAuthored(*this, other);
    Register(*this);
}

std::vector<BaseRaycaster*> BaseRaycaster::ActiveRaycasters() {
    auto& registry = Registry();
    std::erase_if(registry, [](InstanceId id) { return Lookup(id) == nullptr; });
    std::vector<BaseRaycaster*> active;
    for (const InstanceId id : registry) {
        BaseRaycaster* raycaster = Lookup(id);
        if (raycaster->isActiveAndEnabled() && detail::IsInWorld(raycaster->gameObject())) {
            active.push_back(raycaster);
        }
    }
    return active;
}

namespace detail {
void ResetRaycasters() {
    Registry().clear();
}
}  // namespace detail

}  // namespace engine
