/*
 * Passes each trigger callback's collider on to the subscribers of the matching event.
 */
#include "game/items/LinkedTrigger.h"

#include "engine/physics/Collider.h"

void LinkedTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    TriggerEntered.Raise(other);
}

void LinkedTrigger::OnTriggerExit(engine::Ref<engine::Collider> other) {
    TriggerExited.Raise(other);
}
