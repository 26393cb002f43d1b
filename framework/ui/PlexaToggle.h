#pragma once

#include "framework/ui/IPlexaUi.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace PlexaTools::UI {

/// The animated on/off switch: the knob slides and the background changes colour. Every change
/// after the first plays the switch sound and a selection haptic.
class PlexaToggle : public engine::Toggle, public IPlexaUi {
public:
    static constexpr float SwitchingTime = 0.4f;  // scaled seconds

    // The state, knob and colour at once, without sound, haptic or tween.
    void InitWith(bool value);

    // Empty without a label; setting is ignored without one.
    std::string Text() const;
    void SetText(const std::string& value);

    // 0 without a canvas group; setting is ignored without one.
    float alpha() const override;
    void SetAlpha(float value) override;
    engine::Transform& transform() const override { return Component::transform(); }

    // What the editor does when the component is added: the object's canvas group.
    virtual void Reset();
    void Awake() override;

    bool IsInited() const { return _isInited; }

    // Authored
    void SetSwitch(engine::Image* value) { _switch = value; }
    void SetBack(engine::Image* value) { _back = value; }
    void SetLabel(engine::Text* value) { _text = value; }
    void SetCustomSfx(engine::AudioClip* value) { _customSfx = value; }
    void SetOnState(engine::Color color, engine::Vector3 knobPosition) {
        _onColor = color;
        _onPosition = knobPosition;
    }
    void SetOffState(engine::Color color, engine::Vector3 knobPosition) {
        _offColor = color;
        _offPosition = knobPosition;
    }

private:
    void OnValueChanged(bool value);
    void PlaySwitchFeedback() const;

    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Image> _switch;
    engine::Ref<engine::Image> _back;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::AudioClip> _customSfx;
    engine::Color _onColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Vector3 _onPosition;
    engine::Color _offColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Vector3 _offPosition;

    // Run-time state
    bool _isInited = false;
    engine::TweenRef _switchTweener;
    engine::TweenRef _colorTweener;
};

}  // namespace PlexaTools::UI
