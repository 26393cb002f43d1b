/*
 * Drives a switch's knob and background from the toggle's value. Awake subscribes OnValueChanged,
 * which turns a value change into two tweens, one for position and one for colour, and adds sound
 * and haptics once an earlier change has been seen. InitWith writes the end state directly and
 * stops both tweens. Knob, background, label and group are optional, and a missing one is skipped.
 */
#include "framework/ui/PlexaToggle.h"

#include "framework/app/PlexaTaptic.h"
#include "framework/ui/AudioLibrary.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace PlexaTools::UI {

using Tovik::SoundTovikger::SoundTovikger;

void PlexaToggle::InitWith(bool value) {
    // Set first, because a change can reach OnValueChanged and start tweens; the lines below then
    // put knob and colour at their end state.
    SetIsOn(value);
    if (engine::Image* knob = _switch.get()) {
        knob->transform().SetLocalPosition(value ? _onPosition : _offPosition);
    }
    if (engine::Image* back = _back.get()) {
        back->SetColor(value ? _onColor : _offColor);
    }
    // After the snap: a change just made started tweens, which would move the knob visibly.
    _switchTweener.Kill();
    _colorTweener.Kill();
}

std::string PlexaToggle::Text() const {
    const engine::Text* label = _text.get();
    return label != nullptr ? label->text() : std::string();
}

void PlexaToggle::SetText(const std::string& value) {
    if (engine::Text* label = _text.get()) {
        label->SetText(value);
    }
}

float PlexaToggle::alpha() const {
    const engine::CanvasGroup* group = _group.get();
    return group != nullptr ? group->alpha() : 0.0f;
}

void PlexaToggle::SetAlpha(float value) {
    if (engine::CanvasGroup* group = _group.get()) {
        group->SetAlpha(value);
    }
}

void PlexaToggle::Reset() {
    _group = &gameObject().GetOrAddComponent<engine::CanvasGroup>();
}

void PlexaToggle::Awake() {
    // The engine's toggle makes no colour or sprite transition, so there is none to switch off.
    engine::Toggle::Awake();
    // Until this subscription a value change by itself moves neither knob nor colour and leaves
    // _isInited false.
    onValueChanged.Subscribe(*this, &PlexaToggle::OnValueChanged);
}

void PlexaToggle::OnValueChanged(bool value) {
    // The running slide has to stop first, or a second flip within the 0.4 seconds would leave two
    // tweens pulling the knob to opposite ends.
    _switchTweener.Kill();
    if (engine::Image* knob = _switch.get()) {
        _switchTweener = engine::Tween::MoveLocal(knob->transform(),
                                                  value ? _onPosition : _offPosition, SwitchingTime)
                             .SetEase(engine::Ease::OutExpo);
    }
    _colorTweener.Kill();
    if (engine::Image* back = _back.get()) {
        // The lambdas hold this reference by value because the tween goes on after the method and
        // its locals are gone.
        const engine::Ref<engine::Image> target(back);
        _colorTweener = engine::Tween::To<engine::Color>(
                            [target] { return target->color(); },
                            [target](engine::Color color) { target->SetColor(color); },
                            value ? _onColor : _offColor, SwitchingTime)
                            .SetEase(engine::Ease::OutExpo)
                            .SetTarget(target);
    }
    if (_isInited) {
        PlaySwitchFeedback();
    }
    // Raised after the check above, so the first change seen here slides silently and the next one
    // gives feedback.
    _isInited = true;
}

void PlexaToggle::PlaySwitchFeedback() const {
    if (SoundTovikger* sound = SoundTovikger::Instance()) {
        engine::AudioClip* clip = _customSfx.get();
        if (clip == nullptr) {
            const AudioLibrary* library = AudioLibrary::Instance();
            clip = library != nullptr ? library->DefaultToggleClick() : nullptr;
        }
        sound->PlaySfx(clip, SoundTovikger::DuckType::None);
    } else {
        engine::Log::Warning("PlexaToggle (" + gameObject().name() +
                             "): no sound manager, the switch is silent");
    }
    // Separate from the sound branch, so a missing sound manager still leaves the haptic click.
    if (PlexaTaptic* taptic = PlexaTaptic::Instance()) {
        taptic->DoSelectionClick();
    } else {
        engine::Log::Warning("PlexaToggle (" + gameObject().name() + "): no haptics, no click");
    }
}

}  // namespace PlexaTools::UI
