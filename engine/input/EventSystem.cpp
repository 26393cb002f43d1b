/*
 * Keeps a list of woken event systems by instance id and ranks what the raycasters find under a
 * pointer. Awake adds a system to the list, EventSystems() prunes and resolves it, and current()
 * picks from the result. RaycastAll gathers the hits of the active raycasters and orders them with
 * IsAbove. Press and drag state lives in the PointerTracker that each system owns, to which the
 * pointer query, CancelDrag and OnDisable forward.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/detail/InputSystem.h"
#include "engine/input/detail/PointerTracker.h"

namespace engine {
namespace {

// Plain ids, not Refs: a clone made meanwhile would remap Refs copied while the vector grows.
std::vector<InstanceId>& Registry() {
    static std::vector<InstanceId> registry;
    return registry;
}

void Register(const EventSystem& eventSystem) {
    detail::EnsureInputSystem();
    Registry().push_back(eventSystem.instanceId());
}

struct RankedHit {
    RaycastResult hit;
    int priority = 0;
};

// True when `a` lies above `b` under the pointer.
bool IsAbove(const RankedHit& a, const RankedHit& b) {
    // Each key counts only when those before it tie: a hit of priority 100 at distance 50 beats
    // one of priority 0 at distance 1. Hits equal in every key give false both ways, as the sort
    // requires.
    if (a.priority != b.priority) {
        return a.priority > b.priority;
    }
    if (a.hit.sortingLayer != b.hit.sortingLayer) {
        return a.hit.sortingLayer > b.hit.sortingLayer;
    }
    if (a.hit.sortingOrder != b.hit.sortingOrder) {
        return a.hit.sortingOrder > b.hit.sortingOrder;
    }
    if (a.hit.depth != b.hit.depth) {
        return a.hit.depth > b.hit.depth;
    }
    return a.hit.distance < b.hit.distance;
}

}  // namespace

EventSystem::EventSystem() : tracker_(std::make_unique<detail::PointerTracker>(*this)) {
    detail::EnsureInputSystem();
}

// The tracker is made anew because it is bound to the system passed to it; sharing or moving the
// other's would tie this copy to the wrong one.
EventSystem::EventSystem(const EventSystem& other)
    : Behaviour(other), tracker_(std::make_unique<detail::PointerTracker>(*this)) {
    CopyAuthored(*this, other);
    detail::EnsureInputSystem();
}

// Defined here because the header only forward-declares PointerTracker, and unique_ptr needs the
// complete type to delete it.
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    const std::vector<EventSystem*> systems = detail::EventSystems();
    const auto enabled = std::find_if(systems.begin(), systems.end(),
                                      [](EventSystem* es) { return es->isActiveAndEnabled(); });
    if (enabled != systems.end()) {
        return *enabled;
    }
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    if (pixels < 0) {
        Log::Warning(Format("EventSystem: pixelDragThreshold {0} is negative; 0 used", pixels));
        pixels = 0;
    }
    pixelDragThreshold_ = pixels;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const {
    std::vector<RankedHit> ranked;
    for (BaseRaycaster* raycaster : BaseRaycaster::ActiveRaycasters()) {
        // A fresh list per raycaster, so one that throws halfway loses its own partial hits and no
        // others.
        std::vector<RaycastResult> hits;
        try {
            raycaster->Raycast(eventData, hits);
        } catch (const std::exception& error) {
            Log::Exception(error, "Raycast of '" + raycaster->gameObject().name() + "'");
            continue;
        }
        const int priority = raycaster->sortOrderPriority();
        for (RaycastResult& hit : hits) {
            if (!hit.gameObject) {
                continue;
            }
            if (hit.module.instanceId() == 0) {
                hit.module = raycaster;
            }
            ranked.push_back({std::move(hit), priority});
        }
    }
    // Stable, so hits that tie in IsAbove keep the order in which they were gathered.
    std::stable_sort(ranked.begin(), ranked.end(), IsAbove);
    std::vector<RaycastResult> results;
    results.reserve(ranked.size());
    for (RankedHit& entry : ranked) {
        results.push_back(std::move(entry.hit));
    }
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return tracker_->IsPointerOverGameObject(pointerId);
}

void EventSystem::CancelDrag(int pointerId) {
    tracker_->CancelDrag(pointerId);
}

// Registered on waking: templates never count, and a woken one is attached to an object in a
// scene.
void EventSystem::Awake() {
    Register(*this);
}

void EventSystem::OnDisable() {
    tracker_->ReleaseAll();
}

namespace detail {

std::vector<EventSystem*> EventSystems() {
    auto& registry = Registry();
    std::vector<EventSystem*> live;
    // One pass both prunes the registry and collects the live systems.
    std::erase_if(registry, [&](InstanceId id) {
        // Still allocated but destroyed: skipped, yet kept until it is freed.
        Object* object = LookupAny(id);
        if (object == nullptr) {
            return true;
        }
        if (!object->IsDestroyed()) {
            // The cast needs no check: Register alone adds ids, and it takes an EventSystem.
            live.push_back(static_cast<EventSystem*>(object));
        }
        return false;
    });
    return live;
}

void ResetEventSystems() {
    Registry().clear();
}

}  // namespace detail
}  // namespace engine
