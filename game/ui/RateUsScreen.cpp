/*
 * Animates a rating request in, waits for one answer and animates it out again. The rate, close
 * and back buttons all end in Close, which plays the exit tweens and hands the result to the base
 * screen only when the background has faded. That result then reaches the lambda built in
 * ShowIfRequired, which opens the store page if asked and passes the answer on. The store opener
 * is shared by the whole process and can be replaced at any time.
 */
#include "game/ui/RateUsScreen.h"

#include "game/ui/UiHelpers.h"

#include "framework/app/BackButtonPressedEventArgsExtensions.h"
#include "framework/tween/TweenPresets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace {

using UiHelpers::Fade;
using UiHelpers::IdOf;

using PlexaTools::Extensions::TweenPresets;
using PlexaTools::UI::PlexaButton;

// The game's own page in the platform store.
constexpr const char* StoreApplicationId = "com.quorvi.vendel";

// The function-local static is built on first use, so the opener can be set at any point of
// start-up. Until then it is empty, which OpenGooglePlay tests before calling.
RateUsScreen::StoreOpener& Opener() {
    static RateUsScreen::StoreOpener opener;
    return opener;
}

}  // namespace

void RateUsScreen::SetStoreOpener(StoreOpener opener) {
    Opener() = std::move(opener);
}

void RateUsScreen::OpenGooglePlay() {
    if (const StoreOpener& opener = Opener()) {
        opener(StoreApplicationId);
        return;
    }
    // No store application on this platform: the request is only noted.
    engine::Log::Info(std::string("RateUsScreen: store page requested for ") + StoreApplicationId);
}

void RateUsScreen::ShowIfRequired(OutputCallback callback, ShownCallback shownCallback) {
    Show(
        PlexaTools::UI::Nothing{},
        [callback = std::move(callback)](const Result& result) {
            // A screen that could not open answers as a close: nothing is opened.
            const Output output = result.value_or(Output{});
            // The store request goes out before the caller's callback, so the callback runs with
            // the page already asked for.
            if (output.IsCallRate) {
                OpenGooglePlay();
            }
            if (callback) {
                callback(output);
            }
        },
        false, {}, std::move(shownCallback));
}

void RateUsScreen::OnLoaded(const PlexaTools::UI::Nothing& input) {
    if (PlexaButton* rate = _rateButton.get()) {
        rate->onClick.Subscribe(*this, &RateUsScreen::OnRateButtonClicked);
    }
    if (PlexaButton* close = _closeButton.get()) {
        close->onClick.Subscribe(*this, &RateUsScreen::OnCloseButtonClicked);
    }
    AnimateIn();
    UiScreen::OnLoaded(input);
}

void RateUsScreen::AnimateIn() {
    engine::Canvas::ForceUpdateCanvases();
    for (engine::CanvasGroup* group : {_back.get(), _starGroup.get()}) {
        if (group != nullptr) {
            group->SetAlpha(0.0f);
            Fade(*group, 1.0f, Duration).SetEase(engine::Ease::OutQuad);
        }
    }
    if (engine::Image* logo = _logo.get()) {
        TweenPresets::TweenShow(*logo, ShiftUp, Duration, engine::Ease::OutBack, 0.1f);
    }
    if (engine::Text* text = _text.get()) {
        TweenPresets::TweenShow(*text, ShiftUp, Duration, engine::Ease::OutBack, 0.2f);
    }
    if (PlexaButton* rate = _rateButton.get()) {
        TweenPresets::TweenShow(*rate, ShiftUp, Duration, engine::Ease::OutBack, 0.3f);
    }
    if (PlexaButton* close = _closeButton.get()) {
        // Invisible and locked until the delayed fade begins after CloseButtonWait seconds. The
        // unlock sits in OnStart rather than at the end, so the button can be pressed while it is
        // still fading in. The Ref lets the handler skip a button that was destroyed during the
        // wait.
        close->SetAlpha(0.0f);
        close->SetInteractable(false);
        const engine::Ref<PlexaButton> button(close);
        TweenPresets::TweenFade(*close, 1.0f, Duration)
            .SetEase(engine::Ease::OutQuad)
            .SetDelay(CloseButtonWait)
            .OnStart([button] {
                if (PlexaButton* live = button.get()) {
                    live->SetInteractable(true);
                }
            });
    }
}

void RateUsScreen::OnRateButtonClicked() {
    Close(Output{true});
}

void RateUsScreen::OnCloseButtonClicked() {
    Close(Output{false});
}

// Back stands in for the close button and obeys the same wait: while that button is missing or
// locked, or once closing has begun, the press is suppressed. Otherwise it is held and answered as
// a close.
void RateUsScreen::OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) {
    const PlexaButton* close = _closeButton.get();
    if (close == nullptr || !close->interactable() || IsClosingInvoked()) {
        PlexaTools::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    PlexaTools::BackButtonPressedEventArgsExtensions::Hold(args);
    OnCloseButtonClicked();
}

// Finds the tweens by the id of the object they move, so every animated element has to be in this
// list.
void RateUsScreen::KillScreenTweens() {
    for (engine::Object* object :
         {static_cast<engine::Object*>(_back.get()), static_cast<engine::Object*>(_starGroup.get()),
          static_cast<engine::Object*>(_logo.get()), static_cast<engine::Object*>(_text.get()),
          static_cast<engine::Object*>(_rateButton.get()),
          static_cast<engine::Object*>(_closeButton.get())}) {
        if (object != nullptr) {
            engine::Tweens::Kill(IdOf(object));
        }
    }
}

void RateUsScreen::Close(Result result) {
    if (IsClosingInvoked()) {
        return;
    }
    // Marking the close first makes a second tap return above. The entrance tweens must stop
    // before the exit ones start, or both would drive the same elements and the pending fade could
    // unlock the close button again.
    ClosingStarted();
    KillScreenTweens();
    if (PlexaButton* close = _closeButton.get()) {
        TweenPresets::TweenFade(*close, 0.0f, Duration).SetEase(engine::Ease::InQuad);
    }
    if (PlexaButton* rate = _rateButton.get()) {
        TweenPresets::TweenHide(*rate, ShiftDown, Duration, engine::Ease::InBack, 0.1f);
    }
    if (engine::Text* text = _text.get()) {
        TweenPresets::TweenHide(*text, ShiftDown, Duration, engine::Ease::InBack, 0.2f);
    }
    // The last element to leave: 0.3 s delay plus 0.55 s of movement ends at 0.85 s, together with
    // the background's fade.
    if (engine::Image* logo = _logo.get()) {
        TweenPresets::TweenHide(*logo, ShiftDown, Duration, engine::Ease::InBack, 0.3f);
    }
    if (engine::CanvasGroup* stars = _starGroup.get()) {
        Fade(*stars, 0.0f, BackFadeOutDuration).SetEase(engine::Ease::InQuad);
    }
    engine::CanvasGroup* back = _back.get();
    // With no background there is no fade to wait for, so the base closes at once.
    if (back == nullptr) {
        UiScreen::Close(std::move(result));
        return;
    }
    // The base close is called explicitly because the override would return early, closing having
    // already started. The Ref covers a screen destroyed during the fade.
    const engine::Ref<RateUsScreen> self(this);
    Fade(*back, 0.0f, BackFadeOutDuration).SetEase(engine::Ease::InQuad).OnComplete([self, result] {
        if (RateUsScreen* live = self.get()) {
            live->UiScreen::Close(result);
        }
    });
}

void RateUsScreen::OnDestroy() {
    KillScreenTweens();
    UiScreen::OnDestroy();
}
