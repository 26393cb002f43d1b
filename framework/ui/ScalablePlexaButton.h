#pragma once

#include "framework/ui/PlexaButton.h"

#include "engine/core/Vector2.h"

namespace PlexaTools::UI {

/// A button that shrinks while held, on real time so it reacts whatever the time scale. Not
/// interactable, it ignores the press entirely.
class ScalablePlexaButton : public PlexaButton {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

    // Authored
    engine::Vector2 PressScale() const { return _pressScale; }
    void SetPressScale(engine::Vector2 value) { _pressScale = value; }
    float PressDuration() const { return _pressDuration; }
    void SetPressDuration(float seconds) { _pressDuration = seconds; }

private:
    void ScaleTo(engine::Vector3 scale);

    engine::Vector2 _pressScale{0.9f, 0.9f};
    float _pressDuration = 0.1f;
};

}  // namespace PlexaTools::UI
