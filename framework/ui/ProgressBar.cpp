/*
 * Stores a progress fraction and mirrors it in an optional label and an optional fill image.
 */
#include "framework/ui/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace PlexaTools::UI {

void ProgressBar::SetValue(float value) {
    // Clamping first keeps label and fill in step: 1.3 becomes 1 and shows 100%, while 0.256 fills
    // as it is and shows 25%.
    _value = engine::Mathf::Clamp01(value);
    if (engine::Text* label = _text.get()) {
        label->SetText(std::to_string(static_cast<int>(_value * 100.0f)) + "%");
    }
    if (engine::Image* fill = _fill.get()) {
        fill->SetFillAmount(_value);
    }
}

engine::RectTransform* ProgressBar::RectTransform() const {
    return gameObject().GetComponent<engine::RectTransform>();
}

float ProgressBar::alpha() const {
    const engine::CanvasGroup* group = _group.get();
    // With no group to fade the bar, it reports full opacity.
    return group != nullptr ? group->alpha() : 1.0f;
}

void ProgressBar::SetAlpha(float value) {
    if (engine::CanvasGroup* group = _group.get()) {
        group->SetAlpha(value);
    }
}

}  // namespace PlexaTools::UI
