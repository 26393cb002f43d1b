/*
 * Gives a press and a release their events, sound and haptics. A press raises PressedDown first,
 * then plays the click unless muted, then taps; a release raises GoesUp and then taps softly. The
 * sound and haptic services are looked up on each use, so when one is absent the events still go
 * out and a warning is logged.
 */
#include "framework/ui/PlexaButton.h"

#include "framework/app/PlexaTaptic.h"
#include "framework/ui/AudioLibrary.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace PlexaTools::UI {

using Tovik::SoundTovikger::SoundTovikger;

float PlexaButton::alpha() const {
    const engine::CanvasGroup* group = _group.get();
    return group != nullptr ? group->alpha() : 0.0f;
}

void PlexaButton::SetAlpha(float value) {
    if (engine::CanvasGroup* group = _group.get()) {
        group->SetAlpha(value);
    }
}

void PlexaButton::Reset() {
    // Reuses a group already on the object, so a second Reset adds no duplicate.
    _group = &gameObject().GetOrAddComponent<engine::CanvasGroup>();
}

void PlexaButton::Awake() {
    // The engine's button makes no colour or sprite transition, so there is none to switch off.
    engine::Button::Awake();
}

void PlexaButton::OnPointerDown(engine::PointerEventData& eventData) {
    PressedDown.Raise(eventData);
    // Muting covers the sound alone; the haptic tap below still happens.
    if (!_muteSfx) {
        PlayPressSound();
    }
    if (PlexaTaptic* taptic = PlexaTaptic::Instance()) {
        taptic->DoSharpTap();
    } else {
        engine::Log::Warning("PlexaButton (" + gameObject().name() + "): no haptics, no tap");
    }
}

void PlexaButton::OnPointerUp(engine::PointerEventData& eventData) {
    GoesUp.Raise(eventData);
    if (PlexaTaptic* taptic = PlexaTaptic::Instance()) {
        taptic->DoSoftTap();
    } else {
        engine::Log::Warning("PlexaButton (" + gameObject().name() + "): no haptics, no tap");
    }
}

void PlexaButton::PlayPressSound() const {
    SoundTovikger* sound = SoundTovikger::Instance();
    if (sound == nullptr) {
        engine::Log::Warning("PlexaButton (" + gameObject().name() +
                             "): no sound manager, the press is silent");
        return;
    }
    engine::AudioClip* clip = _customSfx.get();
    // The button's own clip wins; the library's default is looked up only when none is set.
    if (clip == nullptr) {
        const AudioLibrary* library = AudioLibrary::Instance();
        clip = library != nullptr ? library->DefaultButtonClick() : nullptr;
    }
    sound->PlaySfx(clip, SoundTovikger::DuckType::None);
}

}  // namespace PlexaTools::UI
