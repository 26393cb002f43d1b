#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/AuthoredFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

namespace detail {
class PointerTracker;
struct EventSystemAccess;
}  // namespace detail

/// Turns the touches of each frame into pointer events for the objects under them. Its enabled
/// flag is the Behaviour's: disabling it (or its object) ends every press in progress as a clean
/// release without a click (up, end-drag, exit), and while it is disabled nothing is dispatched.
/// Re-enabled, it starts clean: fingers already down are ignored until they lift. A pause notice
/// (either way) drops every press without an event. Only `current()` dispatches.
class EventSystem : public Behaviour {
public:
    static constexpr int DefaultPixelDragThreshold = 10;

    EventSystem();
    // A copy starts with no presses and no selection.
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    // The first enabled event system on an active object, else the first one that has woken (so
    // a disabled one can still be reached to enable it again); nullptr when there is none.
    static EventSystem* current();

    // Pixels a finger must move from its press position before a drag begins.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels);  // negative: 0, with a warning

    // The selection is only stored: pressing elsewhere does not change it.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(const Ref<GameObject>& go) { selected_ = go; }

    // What lies under `eventData.position`, first the top hit: by raycaster priority (UI
    // before 3D), then sorting layer and sorting order (higher first), then depth (higher
    // first), then distance (nearer first), then the order the raycasters gave. Destroyed
    // objects are left out.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;

    // True while that finger is pressed over an object.
    bool IsPointerOverGameObject(int pointerId) const;

    // Ends that finger's drag now with one end-drag to its receiver; no later drag or
    // end-drag arrives for the press. Before the drag has begun, it stops one from beginning.
    void CancelDrag(int pointerId);

    void Awake() override;
    void OnDisable() override;

private:
    friend struct detail::EventSystemAccess;

    // Authored
    int pixelDragThreshold_ = DefaultPixelDragThreshold;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<EventSystem>(&EventSystem::pixelDragThreshold_);
    }
    // Run-time state
    Ref<GameObject> selected_;
    std::unique_ptr<detail::PointerTracker> tracker_;
};

namespace detail {
// Live event systems, in creation order.
std::vector<EventSystem*> EventSystems();
void ResetEventSystems();
}  // namespace detail

}  // namespace engine
