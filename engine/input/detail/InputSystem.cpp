/*
 * Hooks input into the frame through two systems and a pause subscription. Frame start expires the
 * previous frame's input; the input phase applies queued changes, then lets the current event
 * system's tracker turn the touches into pointer events. A pause drops touches and presses without
 * sending any events.
 */
#include "engine/input/detail/InputSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/input/detail/InputState.h"
#include "engine/input/detail/PointerTracker.h"

namespace engine::detail {
namespace {

// Their addresses name the facility's two systems.
constexpr char InputPhaseKey = 0;
constexpr char FrameStartKey = 0;

SubscriptionId& PauseSubscription() {
    static SubscriptionId id;
    return id;
}

void DropPointers(bool /*paused*/) {
    DropAllTouches();
    // Not just the current one: another event system may still hold open presses.
    for (EventSystem* eventSystem : EventSystems()) {
        EventSystemAccess::Tracker(*eventSystem).DropAll();
    }
}

void RunInputPhase() {
    // Comes first, because ProcessFrame reads the touches this leaves in `Input`.
    ApplyQueuedInput();
    EventSystem* eventSystem = EventSystem::current();
    if (eventSystem != nullptr && eventSystem->isActiveAndEnabled()) {
        EventSystemAccess::Tracker(*eventSystem).ProcessFrame();
    }
}

void ResetInputFacility() {
    Application::pauseDelivered().Unsubscribe(PauseSubscription());
    PauseSubscription() = {};
    ResetInput();
    ResetRaycasters();
    ResetEventSystems();
}

}  // namespace

void EnsureInputSystem() {
    // This one key guards both systems and the subscription, so repeated calls never subscribe
    // twice.
    if (HasSystem(&InputPhaseKey)) {
        return;
    }
    EnsureSystem(&FrameStartKey, Phase::FrameStart, ClearFrameInput);
    EnsureSystem(&InputPhaseKey, Phase::Input, RunInputPhase, ResetInputFacility);
    // Raised in the input phase before RunInputPhase, after every OnApplicationPause.
    PauseSubscription() = Application::pauseDelivered().Subscribe(DropPointers);
}

}  // namespace engine::detail
