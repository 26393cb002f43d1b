#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

/// A trigger volume that runs every action module of whatever enters it.
class ActionModulesTrigger : public engine::Behaviour {
public:
    // The modules of the entering collider's own object only, in component order.
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};
