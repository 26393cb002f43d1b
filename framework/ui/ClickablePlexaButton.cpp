/*
 * Changes the button's height around the base class's press handling. Awake records the rectangle
 * and its full height, a press sets the lower height, and a release restores the recorded one.
 */
#include "framework/ui/ClickablePlexaButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace PlexaTools::UI {

namespace {

constexpr float PressDepth = 15.0f;

}  // namespace

void ClickablePlexaButton::Reset() {
    PlexaButton::Reset();
    if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        // A rectangle 100 high gets a pressed height of 85.
        _pressedHeight = rect->rect().height - PressDepth;
    }
}

void ClickablePlexaButton::Awake() {
    PlexaButton::Awake();
    _transform = gameObject().GetComponent<engine::RectTransform>();
    if (const engine::RectTransform* rect = _transform.get()) {
        // Measured once, before any press; later layout changes do not alter the height a release
        // returns to.
        _initHeight = rect->rect().height;
    }
}

void ClickablePlexaButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    // The height changes before the base class handles the press.
    SetHeight(_pressedHeight);
    PlexaButton::OnPointerDown(eventData);
}

void ClickablePlexaButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    SetHeight(_initHeight);
    PlexaButton::OnPointerUp(eventData);
}

void ClickablePlexaButton::SetHeight(float height) {
    if (engine::RectTransform* rect = _transform.get()) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
}

}  // namespace PlexaTools::UI
