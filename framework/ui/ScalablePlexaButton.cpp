/*
 * Tweens the button to its press scale on pointer down and back to full size on pointer up,
 * passing each handled event on to PlexaButton. Every tween carries an id built from this button,
 * which lets OnDestroy end them all with one call before the base teardown.
 */
#include "framework/ui/ScalablePlexaButton.h"

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace PlexaTools::UI {

void ScalablePlexaButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    ScaleTo({_pressScale.x, _pressScale.y, 1.0f});
    PlexaButton::OnPointerDown(eventData);
}

void ScalablePlexaButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    ScaleTo(engine::Vector3::one());
    PlexaButton::OnPointerUp(eventData);
}

void ScalablePlexaButton::OnDestroy() {
    engine::Tweens::Kill(engine::TweenId(engine::Ref<ScalablePlexaButton>(this)));
    PlexaButton::OnDestroy();
}

void ScalablePlexaButton::ScaleTo(engine::Vector3 scale) {
    engine::Tween::Scale(transform(), scale, _pressDuration)
        .SetUpdate(engine::Clock::Real)
        .SetId(engine::TweenId(engine::Ref<ScalablePlexaButton>(this)));
}

}  // namespace PlexaTools::UI
