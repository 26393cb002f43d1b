/*
 * Connects a component's enabled flag and routines to the engine: state changes go to the
 * lifecycle functions, and routine calls go to the scheduler with this behaviour as host.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/core/detail/RoutineScheduler.h"

#include <utility>

namespace engine {

Behaviour::Behaviour(const Behaviour& other) : Component(other) {
    CopyAuthored(*this, other);
}

Behaviour::~Behaviour() {
    detail::UnregisterBehaviour(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    // Runs after the flag has changed, so the refresh sees the new value; setting the same value
    // never gets here.
    detail::RefreshBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && enableDelivered_ && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return detail::RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    detail::RoutineScheduler::Stop(*this, handle);
}

void Behaviour::StopAllRoutines() {
    detail::RoutineScheduler::StopAll(instanceId());
}

}  // namespace engine
