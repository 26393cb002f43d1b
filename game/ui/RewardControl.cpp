/*
 * Runs the reward panel from filling its labels to reporting that the player is done. Init stores
 * the amounts, picks the plain or the advert layout and must come before AnimateIn, which shows
 * that layout and asks for the base payment. Next, no thanks and a watched advert all compete for
 * a single choice through TakeChoice, and the winner leads to InteractionCompleted. Delays are
 * added up from step to step, so the order of the blocks in AnimateIn and AnimateOut sets the
 * order on screen.
 */
#include "game/ui/RewardControl.h"

#include "game/ui/UiHelpers.h"

#include "framework/app/AdsHelper.h"
#include "framework/tween/TweenPresets.h"

#include "engine/core/Delayed.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"

namespace {

using UiHelpers::IdOf;
using UiHelpers::IsActive;
using UiHelpers::SetActive;

using PlexaTools::Extensions::TweenPresets;
using PlexaTools::UI::PlexaButton;

void Write(engine::Text* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void RewardControl::SetTexts(engine::Text* reward, engine::Text* tips, engine::Text* multiplier,
                             engine::Text* bigReward) {
    _rewardValue = reward;
    _tipsValue = tips;
    _multiplier = multiplier;
    _bigRewardValue = bigReward;
}

// Null when no advert module is set, so callers check the result before using it.
PlexaButton* RewardControl::AdvertButton() const {
    return _rewardedVideoButton ? _rewardedVideoButton->Button() : nullptr;
}

// With a reward of 100, tips of 20 and a multiplier of 3, the labels read "100", "+20", "X3" and
// "360", and the base payment is 120. The multiplier applies to the tips as well.
void RewardControl::Init(const Input& input) {
    _reward = input.MoneyReward;
    basePayment_ = input.MoneyReward + input.Tips;
    choiceTaken_ = false;
    Write(_rewardValue.get(), engine::Format("{0}", _reward));
    if (input.Tips <= 0) {
        SetActive(_tipsValue.get(), false);
    } else {
        Write(_tipsValue.get(), engine::Format("+{0}", input.Tips));
    }
    Write(_multiplier.get(), engine::Format("X{0}", input.Multiplier));
    _bigReward = input.Multiplier * (input.MoneyReward + input.Tips);
    Write(_bigRewardValue.get(), engine::Format("{0}", _bigReward));

    if (_rewardedVideoButton) {
        _rewardedVideoButton->SetAdsPlacement(AdsPlacement);
    }
    // Decides the layout for the rest of the panel's life until the next Init: either next alone,
    // or the advert with no thanks. The offer is tracked only in the second case.
    _isRewardVideoState = input.OfferRewardedVideo;
    if (_isRewardVideoState) {
        PlexaTools::AdsHelper::TrackRewardedVideoOffer(AdsPlacement);
    }
    SetActive(_nextButton.get(), !_isRewardVideoState);
    SetActive(AdvertButton(), _isRewardVideoState);
    SetActive(_noThanksButton.get(), _isRewardVideoState);
    BindButtons();

    GetBaseReward = input.GetBaseReward;
    if (input.GetExtraReward) {
        GetExtraReward.Subscribe(input.GetExtraReward);
    }
}

void RewardControl::BindButtons() {
    // Once per panel: a second Init must not pay or complete twice.
    if (buttonsBound_) {
        return;
    }
    buttonsBound_ = true;
    if (PlexaButton* next = _nextButton.get()) {
        next->onClick.Subscribe(*this, &RewardControl::OnNextClick);
    }
    if (PlexaButton* noThanks = _noThanksButton.get()) {
        noThanks->onClick.Subscribe(*this, &RewardControl::OnNextClick);
    }
    if (auto* module = _rewardedVideoButton.get()) {
        module->AdImpressionComplete.Subscribe(*this, &RewardControl::OnAdImpressionComplete);
    }
}

// The flag is needed besides the locked buttons, because an advert already running can still
// report its end after another choice was made.
bool RewardControl::TakeChoice() {
    if (choiceTaken_) {
        return false;
    }
    choiceTaken_ = true;
    for (PlexaButton* button : {_nextButton.get(), _noThanksButton.get(), AdvertButton()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    return true;
}

void RewardControl::OnNextClick() {
    if (TakeChoice()) {
        InteractionCompleted.Raise();
    }
}

// Starting from 0 with something to pay, the figures appear at 0.1 s, the main button at 0.2 s and
// no thanks at 3.2 s. With nothing to pay the figures are skipped and the other two come 0.1 s
// earlier.
void RewardControl::AnimateIn(float delay) {
    // Tips are paid with the money: a tip alone still shows the figures and pays.
    if (basePayment_ > 0) {
        if (engine::CanvasGroup* figures = _rewardPanel.get()) {
            figures->gameObject().SetActive(true);
            delay += 0.1f;
            TweenPresets::TweenShow(*figures, ShiftBottom, Duration, ShowEase, delay);
        }
        // The base payment is requested here, not on a click, so it does not depend on the
        // player's choice. The delay passed is the moment the figures finish appearing.
        if (GetBaseReward) {
            GetBaseReward(delay + Duration);
        }
    }
    delay += 0.1f;
    if (!_isRewardVideoState) {
        if (PlexaButton* next = _nextButton.get()) {
            next->gameObject().SetActive(true);
            TweenPresets::TweenShow(*next, ShiftBottom, Duration, ShowEase, delay);
        }
        return;
    }
    if (PlexaButton* advert = AdvertButton()) {
        advert->gameObject().SetActive(true);
        const engine::Ref<RewardControl> self(this);
        TweenPresets::TweenShow(*advert, ShiftBottom, Duration, ShowEase, delay)
            .second.OnComplete([self] {
                RewardControl* live = self.get();
                if (live == nullptr || live->_rewardedVideoButtonRoot.get() == nullptr) {
                    return;
                }
                live->bounce_ = TweenPresets::TweenBounceInfinite(*live->_rewardedVideoButtonRoot,
                                                                  0.03f, 0.18f);
            });
    }
    if (PlexaButton* noThanks = _noThanksButton.get()) {
        noThanks->gameObject().SetActive(true);
        // Hidden and locked until its fade begins. The explicit id lets AnimateOut and
        // OnAdImpressionComplete cancel a fade that is still waiting.
        noThanks->SetAlpha(0.0f);
        noThanks->SetInteractable(false);
        const engine::Ref<PlexaButton> button(noThanks);
        TweenPresets::TweenFade(*noThanks, 1.0f, Duration)
            .SetEase(ShowEase)
            .SetDelay(delay + NoThanksWait)
            .SetId(IdOf(noThanks))
            .OnStart([button] {
                if (PlexaButton* live = button.get()) {
                    live->SetInteractable(true);
                }
            });
    }
    // With next locked in the advert layout, IsInteractable depends on no thanks alone.
    if (PlexaButton* next = _nextButton.get()) {
        next->SetInteractable(false);
    }
}

// Stops the running and waiting button tweens first, so a late entrance cannot work against the
// exit. Only active elements take a step of 0.07 s: from 0 with next and the figures shown, they
// start at 0.07 s and 0.14 s, and 0.14 is returned. The last hide still needs Duration after that.
float RewardControl::AnimateOut(float delay) {
    for (engine::Object* object : {static_cast<engine::Object*>(_nextButton.get()),
                                   static_cast<engine::Object*>(_noThanksButton.get()),
                                   static_cast<engine::Object*>(_rewardedVideoButtonRoot.get()),
                                   static_cast<engine::Object*>(AdvertButton())}) {
        engine::Tweens::Kill(IdOf(object));
    }
    if (PlexaButton* noThanks = _noThanksButton.get(); IsActive(noThanks)) {
        TweenPresets::TweenFade(*noThanks, 0.0f, Duration).SetEase(HideEase).SetDelay(delay);
    }
    if (PlexaButton* advert = AdvertButton(); IsActive(advert)) {
        delay += 0.07f;
        TweenPresets::TweenHide(*advert, ShiftBottom, Duration, HideEase, delay);
    }
    if (PlexaButton* next = _nextButton.get(); IsActive(next)) {
        delay += 0.07f;
        TweenPresets::TweenHide(*next, ShiftBottom, Duration, HideEase, delay);
    }
    if (engine::CanvasGroup* figures = _rewardPanel.get(); IsActive(figures)) {
        delay += 0.07f;
        TweenPresets::TweenHide(*figures, ShiftBottom, Duration, HideEase, delay);
    }
    return delay;
}

// Switches the elements off without tweens; AnimateIn turns on again the ones its layout needs.
void RewardControl::HideImmediate() {
    SetActive(_nextButton.get(), false);
    SetActive(AdvertButton(), false);
    SetActive(_rewardPanel.get(), false);
    SetActive(_noThanksButton.get(), false);
}

// The watched test comes first, so an advert that was not watched to the end does not use up the
// choice and the buttons keep working.
void RewardControl::OnAdImpressionComplete(PlexaTools::UI::RewardedVideoPlexaButtonModule&,
                                           bool watched) {
    // An advert finishing after next or no thanks was taken pays nothing.
    if (!watched || !TakeChoice()) {
        return;
    }
    GetExtraReward.Raise();
    // A fade still waiting to start would unlock the button again through its OnStart, so it is
    // cancelled before the fade-out begins.
    if (PlexaButton* noThanks = _noThanksButton.get()) {
        noThanks->SetInteractable(false);
        engine::Tweens::Kill(IdOf(noThanks));
        TweenPresets::TweenFade(*noThanks, 0.0f, Duration).SetEase(HideEase).SetId(IdOf(noThanks));
    }
    // Stopped before the hide so that the button leaves at its normal scale.
    KillBounce();
    if (PlexaButton* advert = AdvertButton()) {
        advert->SetInteractable(false);
        TweenPresets::TweenHide(*advert, ShiftBottom, Duration, HideEase, 0.0f);
    }
    const engine::Ref<RewardControl> self(this);
    // Completion waits 0.7 s, a little longer than the 0.6 s hide, so listeners hear of it when
    // the button is gone.
    engine::Delayed(
        *this,
        [self] {
            if (RewardControl* live = self.get()) {
                live->InteractionCompleted.Raise();
            }
        },
        CompleteAfterAdvert);
}

// An endless tween can be cut off at any scale, so the root is put back to 1. Clearing the handle
// leaves nothing to kill on a later call.
void RewardControl::KillBounce() {
    TweenPresets::TryKill(bounce_);
    bounce_ = {};
    if (engine::Transform* root = _rewardedVideoButtonRoot.get()) {
        engine::Tweens::Kill(IdOf(root));
        root->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    }
}

// Falls back to the panel's own position when there is no reward label.
engine::Vector3 RewardControl::RewardTextPosition() const {
    const engine::Text* label = _rewardValue.get();
    return label != nullptr ? label->transform().position() : transform().position();
}

// Needs both the root group and at least one of next and no thanks to be unlocked; the advert
// button is not consulted.
bool RewardControl::IsInteractable() const {
    const engine::CanvasGroup* root = _rootPanel.get();
    if (root == nullptr || !root->interactable()) {
        return false;
    }
    const PlexaButton* noThanks = _noThanksButton.get();
    const PlexaButton* next = _nextButton.get();
    return (noThanks != nullptr && noThanks->interactable()) ||
           (next != nullptr && next->interactable());
}

// Changes only the root group. Buttons locked by TakeChoice stay locked when this is set back to
// true.
void RewardControl::SetIsInteractable(bool value) {
    if (engine::CanvasGroup* root = _rootPanel.get()) {
        root->SetInteractable(value);
    }
}

// The bounce has no end of its own, so it is stopped here.
void RewardControl::OnDestroy() {
    KillBounce();
    engine::Behaviour::OnDestroy();
}
