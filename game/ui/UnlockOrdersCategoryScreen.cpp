/*
 * Plays the screen that shows a gift filling towards the next orders category, or endless praise
 * when no progress is to be shown, together with a reward panel. Loading fills the controls,
 * stores the target progress in _giftProgress and then starts the entrance animation. When the
 * gift's animation ends, input comes back on and a completed gift brings in its reward. Closing
 * starts from the panel's completion event or the back button, plays the exit animations and
 * reaches the base class's close only once the backdrop has faded.
 */
#include "game/ui/UnlockOrdersCategoryScreen.h"

#include "game/ui/UiHelpers.h"

#include "game/ui/VendelHudManager.h"

#include "game/flow/GameSettings.h"

#include "framework/app/BackButtonPressedEventArgsExtensions.h"
#include "framework/tween/TweenPresets.h"
#include "framework/ui/HudManager.h"

#include "engine/core/Delayed.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using UiHelpers::Fade;
using UiHelpers::SetActive;

using PlexaTools::Extensions::TweenPresets;

// The game's HUD, which the play scene holds.
void SetMoneyControlOnTop(bool onTop) {
    // The cast gives null both when no HUD is loaded and when it is of another type, and the
    // request is then dropped.
    if (auto* hud = dynamic_cast<VendelHudManager*>(PlexaTools::UI::HudManager::Instance())) {
        hud->SetMoneyControlOnTop(onTop);
    }
}

}  // namespace

void UnlockOrdersCategoryScreen::SetTitles(engine::Text* itemTitle, engine::Text* percentText) {
    _itemTitle = itemTitle;
    _percentText = percentText;
}

engine::Vector3 UnlockOrdersCategoryScreen::GetRewardControlPosition() const {
    const RewardControl* panel = _rewardControl.get();
    // Without a panel the screen's own position stands in, so callers get a usable point either
    // way.
    return panel != nullptr ? panel->RewardTextPosition() : transform().position();
}

void UnlockOrdersCategoryScreen::OnLoaded(const Input& input) {
    const bool show = input.ShowProgress;
    if (OrdersCategoryGiftControl* gift = _giftControl.get()) {
        gift->SetOrdersCategory(input.OrdersCategory);
        gift->SetProgress(input.Progress);
    }
    // The sum is not clamped: 0.75 + 0.25 gives 1.0 and counts as complete, while 0.25 + 0.25
    // gives 0.5 and does not.
    _giftProgress = input.Progress + input.ProgressIncrease;
    RewardControl* panel = _rewardControl.get();
    if (panel != nullptr) {
        if (input.Reward) {
            panel->Init(*input.Reward);
        } else {
            // Close later checks this active flag to decide whether it has to wait for the panel's
            // exit animation.
            panel->gameObject().SetActive(false);
        }
    }
    SetActive(_giftControl.get(), show);
    SetActive(_itemTitle.get(), show);
    SetActive(_percentText.get(), show);
    // The announcer takes the place of the gift and titles, so one group or the other is on, not
    // both.
    SetActive(_announcer.get(), !show);

    if (panel != nullptr) {
        panel->InteractionCompleted.Subscribe(
            [self = engine::Ref<UnlockOrdersCategoryScreen>(this)] {
                if (UnlockOrdersCategoryScreen* live = self.get()) {
                    live->Close(std::nullopt);
                }
            },
            engine::Ref<engine::Object>(this));
    }
    SetMoneyControlOnTop(true);
    // Undoes the raise above when the screen closes. The handler captures nothing, so it does not
    // depend on this screen being alive.
    ScreenClosed.Subscribe([](const Result&) { SetMoneyControlOnTop(false); });

    const GameSettings* settings = GameSettings::Instance();
    if (panel != nullptr && settings != nullptr && settings->IsBannerEnabled()) {
        if (auto* rect = panel->gameObject().GetComponent<engine::RectTransform>()) {
            // The lift is relative to the authored position: a panel at y 40 ends up at y 140.
            rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0.0f, BannerLift});
        }
    }
    UiScreen::OnLoaded(input);
    AnimateIn(input);
}

void UnlockOrdersCategoryScreen::AnimateIn(const Input& input) {
    engine::Canvas::ForceUpdateCanvases();
    if (engine::CanvasGroup* back = _back.get()) {
        back->SetAlpha(0.0f);
        Fade(*back, 1.0f, Duration).SetEase(FadeInEase);
    }
    RewardControl* panel = _rewardControl.get();
    // With no progress to show there is no gift animation to wait for, so input stays as it is and
    // the panel comes in at once.
    if (!input.ShowProgress) {
        const engine::Ref<Announcer> announcer = _announcer;
        engine::Delayed(
            *this,
            [announcer] {
                if (Announcer* live = announcer.get()) {
                    live->ShowGoodInfinite();
                }
            },
            0.1);
        if (panel != nullptr) {
            panel->AnimateIn(0.0f);
        }
        return;
    }
    if (engine::Text* percent = _percentText.get()) {
        TweenPresets::TweenShow(*percent, ShiftTop, Duration, ShowEase, 0.0f);
    }
    if (engine::Text* title = _itemTitle.get()) {
        TweenPresets::TweenShow(*title, ShiftTop, Duration, ShowEase, 0.1f);
    }
    // At 0.5 the panel enters alongside the gift; at 1.0 it is hidden and input is locked until
    // OnGiftFilled.
    if (_giftProgress < 1.0f) {
        if (panel != nullptr) {
            panel->AnimateIn(0.1f);
        }
    } else {
        // A completing category shows its reward only after the gift's effects.
        SetInputActive(false);
        if (panel != nullptr) {
            panel->HideImmediate();
        }
    }
    OrdersCategoryGiftControl* gift = _giftControl.get();
    if (gift == nullptr) {
        // No gift means no completion callback, so the step is run directly; otherwise a completed
        // category would leave input off and its reward hidden.
        OnGiftFilled();
        return;
    }
    // Starts from zero scale so that the gift pops in, reaching full size 0.1 + 0.4 = 0.5 seconds
    // from now.
    gift->transform().SetLocalScale(engine::Vector3{});
    engine::Tween::Scale(gift->transform(), 1.0f, 0.4f).SetEase(ShowEase).SetDelay(0.1f);
    const engine::Ref<UnlockOrdersCategoryScreen> self(this);
    gift->SetProgressWithAnimation(_giftProgress, 0.7f, 0.5f, [self] {
        if (UnlockOrdersCategoryScreen* live = self.get()) {
            live->OnGiftFilled();
        }
    });
}

void UnlockOrdersCategoryScreen::OnGiftFilled() {
    // The gift's callback can arrive after closing has begun, and turning input on or showing the
    // reward would then work against the exit animations.
    if (IsClosingInvoked()) {
        return;
    }
    SetInputActive(true);
    // Below 1.0 the panel was already animated in by AnimateIn, so it is not started a second
    // time.
    if (_giftProgress >= 1.0f) {
        if (RewardControl* panel = _rewardControl.get()) {
            panel->AnimateIn(0.0f);
        }
    }
}

void UnlockOrdersCategoryScreen::Close(Result result) {
    // The panel's event and the back button can both ask to close; once closing is under way,
    // later calls are ignored.
    if (IsClosingInvoked()) {
        return;
    }
    ClosingStarted();
    OrdersCategoryGiftControl* gift = _giftControl.get();
    if (gift != nullptr) {
        // Tweens under the gift's id are stopped before the shrink below is started.
        engine::Tweens::Kill(engine::TweenId(engine::Ref<OrdersCategoryGiftControl>(gift)));
    }
    if (engine::Text* title = _itemTitle.get()) {
        TweenPresets::TweenHide(*title, ShiftTop, Duration, HideEase, 0.0f);
    }
    if (engine::Text* percent = _percentText.get()) {
        TweenPresets::TweenHide(*percent, ShiftTop, Duration, HideEase, 0.1f);
    }
    if (gift != nullptr) {
        engine::Tween::Scale(gift->transform(), 0.0f, 0.4f).SetEase(HideEase).SetDelay(0.1f);
    }
    if (Announcer* announcer = _announcer.get();
        announcer != nullptr && announcer->gameObject().activeSelf()) {
        const engine::Ref<Announcer> kept(announcer);
        engine::Delayed(
            *this,
            [kept] {
                if (Announcer* live = kept.get()) {
                    live->Hide();
                }
            },
            0.1);
    }
    RewardControl* panel = _rewardControl.get();
    // The backdrop waits for as long as the panel's exit reports. With no active panel it waits
    // 0.1 seconds, so the fade ends at 0.1 + 0.6 = 0.7 seconds.
    const float delay =
        panel != nullptr && panel->gameObject().activeSelf() ? panel->AnimateOut(0.1f) : 0.1f;
    engine::CanvasGroup* back = _back.get();
    // The final close hangs on the backdrop's fade, so without a backdrop it has to happen here.
    if (back == nullptr) {
        UiScreen::Close(std::move(result));
        return;
    }
    const engine::Ref<UnlockOrdersCategoryScreen> self(this);
    Fade(*back, 0.0f, Duration).SetEase(FadeOutEase).SetDelay(delay).OnComplete([self, result] {
        if (UnlockOrdersCategoryScreen* live = self.get()) {
            // The qualified call reaches the base class. A plain Close would re-enter this
            // override and stop at its guard.
            live->UiScreen::Close(result);
        }
    });
}

void UnlockOrdersCategoryScreen::OnBackButtonPressed(
    PlexaTools::IBackButtonPressedEventArgs& args) {
    const RewardControl* panel = _rewardControl.get();
    // Covers the time while a completed gift is still filling, when input is off, as well as a
    // panel that is missing or not ready.
    if (!IsInputActive() || panel == nullptr || !panel->IsInteractable()) {
        PlexaTools::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    PlexaTools::BackButtonPressedEventArgsExtensions::Hold(args);
    Close(std::nullopt);
}
