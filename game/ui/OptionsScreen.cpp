/*
 * Runs the pause dialog from setup to its answer. OnLoaded binds the switches, decides which
 * controls are visible and starts the staggered entry; the base class's OnLoaded is called only
 * when that entry ends. The restart, close and back buttons all lead to Close, which fades the
 * screen out and then passes the result to the base class. Tween callbacks hold a Ref to the
 * screen, because it may be destroyed while they wait.
 */
#include "game/ui/OptionsScreen.h"

#include "game/ui/UiHelpers.h"

#include "game/flow/GameSettings.h"

#include "framework/app/BackButtonPressedEventArgsExtensions.h"
#include "framework/app/BuildInfo.h"
#include "framework/tween/TweenPresets.h"

#include "engine/core/GameObject.h"
#include "engine/services/Sdk.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace {

using UiHelpers::FadeImage;

using UiHelpers::IdOf;
using UiHelpers::IsActive;
using UiHelpers::SetActive;

using PlexaTools::Extensions::TweenPresets;
using PlexaTools::UI::PlexaButton;
using PlexaTools::UI::PlexaToggle;

// The switch shows the saved value at once, then reports every later change.
void BindToggle(PlexaToggle* toggle, bool value, const std::function<void(bool)>& processor) {
    if (toggle == nullptr) {
        return;
    }
    // The value is set before the subscription, so the processor cannot be called for the saved
    // value during setup. An empty processor is skipped because calling an empty std::function
    // throws.
    toggle->InitWith(value);
    if (processor) {
        toggle->onValueChanged.Subscribe(processor);
    }
}

}  // namespace

void OptionsScreen::OnLoaded(const Input& input) {
    BindToggle(_bgmToggle.get(), input.IsBgmEnabled, input.BGMProcessor);
    BindToggle(_sfxToggle.get(), input.IsSfxEnabled, input.SFXProcessor);
    BindToggle(_hapticToggle.get(), input.IsHapticEnabled, input.HapticProcessor);
    if (PlexaToggle* haptic = _hapticToggle.get()) {
        haptic->SetText(engine::Localization::Get(VibrationKey));
    }
    const GameSettings* settings = GameSettings::Instance();
    // Without a settings object the liquids option counts as enabled. The switch is then bound
    // only when restart is not shown; a hidden switch gets neither a value nor a processor.
    const bool liquidsOn = settings == nullptr || settings->IsLiquidsEnabled();
    if (!liquidsOn || input.IsShowRestart) {
        SetActive(_liquidsToggle.get(), false);
    } else {
        BindToggle(_liquidsToggle.get(), input.IsRealisticLiquidsEnabled,
                   input.RealisticLiquidsProcessor);
    }
    SetActive(_restartButton.get(), input.IsShowRestart);
    SetActive(_buttonsGroup.get(), input.IsShowRestart);
    SetActive(_gdprButton.get(), input.IsShowGdprButton);

    if (engine::Text* version = _version.get()) {
        version->SetText(PlexaTools::BuildInfo::FormatedVersion());
    }
    for (const auto& [button, handler] :
         {std::pair{_restartButton.get(), &OptionsScreen::OnRestartButtonClick},
          std::pair{_closeButton.get(), &OptionsScreen::OnCloseButtonClicked},
          std::pair{_gdprButton.get(), &OptionsScreen::OnGdprButtonClicked}}) {
        if (button != nullptr) {
            button->onClick.Subscribe(*this, handler);
        }
    }
    // Must follow the visibility choices above: the layout is arranged once and then frozen, and
    // hidden controls are given no place in the entry timing.
    AnimateIn();
}

// Brings the layout up to date and then switches it off for good. Nothing here turns it on again,
// so a control shown or hidden later does not make these groups rearrange the rest.
void OptionsScreen::FreezeLayout() {
    engine::Canvas::ForceUpdateCanvases();
    // One pass each, then off: the layout would undo the entry animations' moves and scales.
    if (engine::HorizontalLayoutGroup* buttons = _buttonsGroup.get()) {
        buttons->SetLayoutHorizontal();
        buttons->SetEnabled(false);
    }
    if (engine::ContentSizeFitter* fitter = _contentFitter.get()) {
        fitter->SetLayoutVertical();
        fitter->SetEnabled(false);
    }
    if (engine::VerticalLayoutGroup* content = _contentGroup.get()) {
        content->SetLayoutVertical();
        content->SetEnabled(false);
    }
}

void OptionsScreen::AnimateIn() {
    FreezeLayout();
    if (engine::Image* shade = _shade.get()) {
        // The designed alpha is read before it is zeroed, because it is the value the fade has to
        // end on.
        const float authored = shade->color().a;
        engine::Color color = shade->color();
        color.a = 0.0f;
        shade->SetColor(color);
        FadeImage(*shade, authored, FadeDuration).SetEase(engine::Ease::OutQuart);
    }
    if (engine::Image* back = _back.get()) {
        TweenPresets::TweenShowBounce(*back, 0.65f, 1.25f, 0.0f);
    }
    if (engine::Text* title = _title.get()) {
        TweenPresets::TweenShowDrop(*title, ItemDuration, DropScale, 0.25f);
    }
    // Each entry starts one ItemStep after the one before. The three switches start at 0.32, 0.39
    // and 0.46 s, and a missing one still uses its step. Hidden liquids, restart or consent
    // controls use none. With only restart shown besides, it starts at 0.53 s and the close button
    // at 0.60 s.
    float delay = 0.25f;
    for (PlexaToggle* toggle : {_bgmToggle.get(), _sfxToggle.get(), _hapticToggle.get()}) {
        delay += ItemStep;
        if (toggle != nullptr) {
            TweenPresets::TweenShowDrop(*toggle, ItemDuration, DropScale, delay);
        }
    }
    if (IsActive(_liquidsToggle.get())) {
        delay += ItemStep;
        TweenPresets::TweenShowDrop(*_liquidsToggle, ItemDuration, DropScale, delay);
    }
    for (PlexaButton* button : {_restartButton.get(), _gdprButton.get()}) {
        if (IsActive(button)) {
            delay += ItemStep;
            TweenPresets::TweenShowDrop(*button, ItemDuration, DropScale, delay);
        }
    }
    delay += ItemStep;
    PlexaButton* close = _closeButton.get();
    // With no close button there is no last tween to wait for, so the base class is told at once.
    if (close == nullptr) {
        UiScreen::OnLoaded(Input{});
        return;
    }
    // Input stays locked until the close button has finished its entry.
    const engine::Ref<OptionsScreen> self(this);
    TweenPresets::TweenShowDrop(*close, ItemDuration, DropScale, delay).first.OnComplete([self] {
        // Close may be called during the entry. The base OnLoaded is then skipped, so a screen on
        // its way out does not start taking input.
        if (OptionsScreen* live = self.get(); live != nullptr && !live->IsClosingInvoked()) {
            live->UiScreen::OnLoaded(Input{});
        }
    });
}

void OptionsScreen::OnRestartButtonClick() {
    Close(Output{true});
}

void OptionsScreen::OnCloseButtonClicked() {
    Close(Output{false});
}

void OptionsScreen::OnGdprButtonClicked() {
    engine::Sdk::RevokeConsent();
    // Hidden after one press, so consent is revoked at most once from this button while the screen
    // is open.
    SetActive(_gdprButton.get(), false);
}

void OptionsScreen::OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) {
    // During the entry a back press is suppressed and closes nothing. Afterwards it acts as the
    // close button and answers without a restart.
    if (!IsInputActive()) {
        PlexaTools::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    PlexaTools::BackButtonPressedEventArgsExtensions::Hold(args);
    OnCloseButtonClicked();
}

void OptionsScreen::KillScreenTweens() {
    // The casts give the braced list a single element type; pointers to different classes could
    // not be deduced as one list.
    for (engine::Object* object :
         {static_cast<engine::Object*>(_shade.get()), static_cast<engine::Object*>(_back.get()),
          static_cast<engine::Object*>(_title.get()),
          static_cast<engine::Object*>(_bgmToggle.get()),
          static_cast<engine::Object*>(_sfxToggle.get()),
          static_cast<engine::Object*>(_hapticToggle.get()),
          static_cast<engine::Object*>(_liquidsToggle.get()),
          static_cast<engine::Object*>(_restartButton.get()),
          static_cast<engine::Object*>(_gdprButton.get()),
          static_cast<engine::Object*>(_closeButton.get())}) {
        if (object != nullptr) {
            engine::Tweens::Kill(IdOf(object));
        }
    }
}

// The first call decides the result, and later ones return at once. The root's hide and the
// shade's fade both last CloseDuration, and the end of the shade's fade is what completes the
// closing. Without a shade the base Close runs immediately and does not wait for the root's tween.
void OptionsScreen::Close(Result result) {
    if (IsClosingInvoked()) {
        return;
    }
    ClosingStarted();
    if (engine::CanvasGroup* root = _rootGroup.get()) {
        TweenPresets::TweenHideBounce(*root, CloseDuration, 1.05f, 0.0f);
    }
    engine::Image* shade = _shade.get();
    if (shade == nullptr) {
        UiScreen::Close(std::move(result));
        return;
    }
    const engine::Ref<OptionsScreen> self(this);
    // The result is captured by copy because the parameter is gone by the time the fade ends.
    FadeImage(*shade, 0.0f, CloseDuration).OnComplete([self, result] {
        if (OptionsScreen* live = self.get()) {
            live->UiScreen::Close(result);
        }
    });
}

void OptionsScreen::OnDestroy() {
    KillScreenTweens();
    UiScreen::OnDestroy();
}
