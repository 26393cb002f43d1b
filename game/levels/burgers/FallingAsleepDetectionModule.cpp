/*
 * Waits for a part to touch one of its target objects, then reports once that it has come to rest.
 * A collision only sets a flag; the fixed update does the waiting, until the body sleeps or the
 * optional timer runs out. Targets and timer must be set before the contact, since earlier
 * collisions are not looked at again.
 */
#include "game/levels/burgers/FallingAsleepDetectionModule.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

void FallingAsleepDetectionModule::AddTargetObject(const engine::GameObject& object) {
    targetObjects_.insert(object.instanceId());
}

void FallingAsleepDetectionModule::AddTargetObjects(
    const std::unordered_set<engine::InstanceId>& objects) {
    targetObjects_.insert(objects.begin(), objects.end());
}

// Only arms the timer; it does not run down before the first contact. Another call replaces the
// time left.
void FallingAsleepDetectionModule::AddTimer(float seconds) {
    timer_ = seconds;
    isActiveTimer_ = true;
}

void FallingAsleepDetectionModule::OnCollisionEnter(const engine::Collision& collision) {
    if (!enabled() || isStartDetecting_) {
        return;
    }
    const engine::GameObject* other = collision.gameObject.get();
    if (other != nullptr && targetObjects_.contains(other->instanceId())) {
        isStartDetecting_ = true;
    }
}

void FallingAsleepDetectionModule::FixedUpdate() {
    if (!isStartDetecting_) {
        return;
    }
    ::Item* item = Item();
    const engine::Rigidbody* body = item != nullptr ? item->Rigidbody() : nullptr;
    bool slept = body != nullptr && body->IsSleeping();
    // Counts physics steps: with a step of 0.02, a timer of 0.7 runs out after about 35 of them.
    if (!slept && isActiveTimer_) {
        timer_ -= engine::Time::fixedDeltaTime();
        slept = timer_ <= 0.0f;
    }
    if (slept && item != nullptr) {
        // Cleared before the event, so a handler may start detection again without having it
        // undone here.
        isStartDetecting_ = false;
        Slept.Raise(*item, *this);
    }
}

void FallingAsleepDetectionModule::OnCloned() {
    ItemModule::OnCloned();
    // A clone must not react to the original's stack or inherit a half-spent timer.
    targetObjects_.clear();
    isActiveTimer_ = false;
    timer_ = 0.0f;
    isStartDetecting_ = false;
}
