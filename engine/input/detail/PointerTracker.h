#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/input/Touch.h"

namespace engine::detail {

/// The presses of one event system and the pointer events they raise. Handlers may destroy
/// objects, send events of their own, cancel drags or disable the event system at any point, so
/// every step re-reads its state through Refs and stops once its press has been released. A
/// finished press is kept until the next frame: the handlers still on the stack hold its data.
class PointerTracker {
public:
    explicit PointerTracker(EventSystem& owner);
    ~PointerTracker();
    PointerTracker(const PointerTracker&) = delete;
    PointerTracker& operator=(const PointerTracker&) = delete;

    // Input phase: the seen touches of this frame, in order.
    void ProcessFrame();
    // Up, end-drag and exit for every press, no click.
    void ReleaseAll();
    // Pause: every press forgotten without an event.
    void DropAll();

    void CancelDrag(int pointerId);
    bool IsPointerOverGameObject(int pointerId) const;
    // See detail::NoteEndDragSent.
    bool NoteEndDragSent(const GameObject& target, const PointerEventData& data);

private:
    struct Press;

    Press* Find(int pointerId) const;
    void Begin(const Touch& touch);
    void Track(Press& press, Vector2 position);
    void Release(Press& press, bool allowClick);
    void Hover(Press& press, const Ref<GameObject>& target);
    void Drag(Press& press);
    void Retire(Press& press);
    RaycastResult FirstHit(Press& press) const;
    // Writes the press into its data before an event: handlers may have changed the fields.
    void Prepare(Press& press) const;
    bool Dispatching() const;
    bool Stopped(const Press& press) const;

    EventSystem& owner_;  // owns this tracker
    std::vector<std::unique_ptr<Press>> presses_;
    std::vector<std::unique_ptr<Press>> retired_;
};

/// Private-state access to an event system for the input facility's own code.
struct EventSystemAccess {
    static PointerTracker& Tracker(EventSystem& eventSystem) { return *eventSystem.tracker_; }
};

}  // namespace engine::detail
