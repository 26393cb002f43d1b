#pragma once

#include "engine/core/AuthoredFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

/// Relays its trigger contacts to code elsewhere. An exit names a destroyed collider as null.
class LinkedTrigger : public engine::Behaviour {
public:
    engine::Event<engine::Ref<engine::Collider>> TriggerEntered;
    engine::Event<engine::Ref<engine::Collider>> TriggerExited;

    LinkedTrigger() = default;
    // A copy starts with no subscribers.
    LinkedTrigger(const LinkedTrigger& other) : engine::Behaviour(other) {
        engine::CopyAuthored(*this, other);
    }

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;

private:
    // Nothing authored of its own; the subscribers are run-time state.
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() { return engine::Authored<LinkedTrigger>(); }
};
