#pragma once

#include "framework/ui/PlexaButton.h"

#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace PlexaTools::UI {

/// A button that gets lower while held. Not interactable, it ignores the press entirely.
class ClickablePlexaButton : public PlexaButton {
public:
    // Also the pressed height: the current height minus 15.
    void Reset() override;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Authored
    float PressedHeight() const { return _pressedHeight; }
    void SetPressedHeight(float value) { _pressedHeight = value; }

private:
    void SetHeight(float height);

    float _pressedHeight = 0.0f;

    // Run-time state
    engine::Ref<engine::RectTransform> _transform;
    float _initHeight = 0.0f;
};

}  // namespace PlexaTools::UI
