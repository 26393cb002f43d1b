#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class Camera;

/// Everything about one press, handed to every event of it. The event system makes one per press
/// and keeps it until the press ends, so a `Ref<PointerEventData>` held across frames reads null
/// once the finger has lifted (or the press was dropped). The game may make its own for
/// synthetic events. Positions in screen pixels, origin at the bottom left.
class PointerEventData : public Object {
public:
    PointerEventData() = default;

    int pointerId = 0;  // the finger
    Vector2 position;
    Vector2 delta;  // movement since this pointer's previous event
    Vector2 pressPosition;
    RaycastResult pointerPressRaycast;
    RaycastResult pointerCurrentRaycast;
    Ref<GameObject> pointerEnter;  // the object the pointer is over, as hover last saw it
    Ref<GameObject> pointerPress;  // the pointer-down receiver, else the click handler
    Ref<GameObject> pointerDrag;   // the drag receiver fixed at press
    bool dragging = false;
    bool eligibleForClick = false;  // no drag has begun during this press

    // The camera of the raycaster behind the current hit, else behind the press hit; nullptr
    // for screen-overlay canvases and when nothing was hit.
    Camera* eventCamera() const;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    // Clears `used`; the event system does it before each event.
    void Reset() { used_ = false; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }

private:
    bool used_ = false;
};

}  // namespace engine
