#pragma once

#include "framework/ui/IPlexaUi.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class RectTransform;
}

namespace PlexaTools::UI {

/// A fill bar with an optional percent label.
class ProgressBar : public engine::Behaviour, public IPlexaUi {
public:
    float Value() const { return _value; }
    // Clamped to 0..1; the label shows the truncated percent, the fill image the amount.
    void SetValue(float value);
    engine::RectTransform* RectTransform() const;

    // 1 without a canvas group; setting is ignored without one.
    float alpha() const override;
    void SetAlpha(float value) override;
    engine::Transform& transform() const override { return Component::transform(); }

    // Authored
    void SetGroup(engine::CanvasGroup* value) { _group = value; }
    void SetFill(engine::Image* value) { _fill = value; }
    void SetText(engine::Text* value) { _text = value; }

private:
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Text> _text;
    float _value = 0.0f;
};

}  // namespace PlexaTools::UI
