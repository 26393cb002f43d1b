#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/detail/Lifecycle.h"

namespace engine {

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour() { detail::UnregisterBehaviour(*this); }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    detail::RefreshBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && enableDelivered_ && gameObject().activeInHierarchy();
}

}  // namespace engine
