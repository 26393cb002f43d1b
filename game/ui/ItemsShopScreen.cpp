/*
 * Runs the items book from load to close. OnLoaded fills the texts, picks the starting tab, wires
 * the buttons and hides what the mode does not use, and only then calls AnimateIn, which skips
 * inactive buttons and an inactive reward panel. The base class's OnLoaded is held back until the
 * book has finished growing. A close click or an accepted back press leads to Close, which plays
 * the exit as a cascade of growing delays and calls the base Close once the shade has faded out.
 * Tweens are found again by the id of their object, so a later step can kill an earlier one.
 */
#include "game/ui/ItemsShopScreen.h"

#include "game/ui/UiHelpers.h"

#include "game/flow/GameSettings.h"

#include "framework/app/AdsHelper.h"
#include "framework/app/BackButtonPressedEventArgsExtensions.h"
#include "framework/tween/TweenPresets.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace {

using UiHelpers::FadeImage;

using UiHelpers::IdOf;
using UiHelpers::IsActive;
using UiHelpers::SetActive;
using UiHelpers::SetText;

using PlexaTools::Extensions::TweenPresets;
using PlexaTools::UI::PlexaButton;

}  // namespace

void ItemsShopScreen::SetRewardTexts(engine::Text* reward, engine::Text* tips,
                                     engine::Text* multiplier, engine::Text* bigReward) {
    _rewardValue = reward;
    _tipsValue = tips;
    _multiplier = multiplier;
    _bigRewardValue = bigReward;
}

// Null when no rewarded module is set, so callers go through IsActive, SetActive or a null check
// before they use the result.
PlexaButton* ItemsShopScreen::RewardedButton() const {
    return _rewardedVideoButton ? _rewardedVideoButton->Button() : nullptr;
}

bool ItemsShopScreen::TrySelectTabWithCategory(ItemCategory category) {
    PlexaTools::UI::TabsControl* book = _book.get();
    if (book == nullptr) {
        return false;
    }
    const int tabs = static_cast<int>(book->Tabs().size());
    // Tabs and page lists are set separately and may differ in number; the smaller count keeps i
    // valid for both. With 5 tabs and 3 lists, indexes 0 to 2 are searched.
    const int pages = std::min(tabs, static_cast<int>(_pageCategories.size()));
    for (int i = 0; i < pages; ++i) {
        const std::vector<ItemCategory>& listed = _pageCategories[static_cast<std::size_t>(i)];
        if (std::find(listed.begin(), listed.end(), category) != listed.end()) {
            book->SetSelectedIdx(i);
            return true;
        }
    }
    return false;
}

void ItemsShopScreen::OnLoaded(const Input& input) {
    _reward = input.Reward;
    SetText(_rewardValue.get(), engine::Format("{0}", _reward));
    if (engine::Text* tips = _tipsValue.get()) {
        SetActive(tips, input.Tips > 0);
        tips->SetText(engine::Format("+{0}", input.Tips));
    }
    SetText(_multiplier.get(), engine::Format("X{0}", input.Multiplier));
    // A reward of 50 with multiplier 3 shows X3 and 150. The product is for display: GetReward is
    // called without an amount.
    _bigReward = input.Reward * input.Multiplier;
    SetText(_bigRewardValue.get(), engine::Format("{0}", _bigReward));
    if (auto* module = _rewardedVideoButton.get()) {
        module->SetAdsPlacement(AdsPlacement);
        module->AdImpressionComplete.Subscribe(*this, &ItemsShopScreen::OnAdImpressionComplete);
    }
    _getReward = input.GetReward;
    _buyItem = input.BuyItem;
    // A category no page lists opens the first tab.
    if (!TrySelectTabWithCategory(input.StartingTab)) {
        if (PlexaTools::UI::TabsControl* book = _book.get();
            book != nullptr && !book->Tabs().empty()) {
            book->SetSelectedIdx(0);
        }
    }
    // View mode leaves the close button as the way out. These switches have to come before
    // AnimateIn, which decides by IsActive what to animate and how long the book waits.
    if (input.IsViewMode) {
        _isViewMode = true;
        SetActive(_rewardControl.get(), false);
        SetActive(RewardedButton(), false);
        SetActive(_noThanksButton.get(), false);
        SetActive(_closeButton.get(), true);
    }
    for (PlexaButton* button : {_noThanksButton.get(), _nextButton.get(), _closeButton.get()}) {
        if (button != nullptr) {
            button->onClick.Subscribe(*this, &ItemsShopScreen::OnCloseClicked);
        }
    }
    // Stays hidden until a watched advert brings it in through OnAdImpressionComplete.
    SetActive(_nextButton.get(), false);
    const GameSettings* settings = GameSettings::Instance();
    if (PlexaButton* close = _closeButton.get();
        close != nullptr && settings != nullptr && settings->IsBannerEnabled()) {
        if (auto* rect = close->gameObject().GetComponent<engine::RectTransform>()) {
            // The lift is added to the current position: a y of 40 becomes 90, and running this
            // twice would make it 140.
            rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0.0f, BannerLift});
        }
    }
    AnimateIn();
}

// Returns the delay after which AnimateIn lets the book open. In view mode only the close button
// is active, so 0.2 becomes 0.3; with the rewarded button active too it is 0.3 + 0.1 = 0.4.
float ItemsShopScreen::AnimateButtonsIn() {
    float delay = 0.2f;
    if (PlexaButton* rewarded = RewardedButton(); IsActive(rewarded)) {
        const engine::Ref<ItemsShopScreen> self(this);
        TweenPresets::TweenShow(*rewarded, ShiftBottom, Duration, ShowEase, 0.3f)
            .first.OnComplete([self] {
                // The bounce waits for the entrance to complete, and by then the screen or the
                // button root may be gone, hence both checks. The sequence is kept so that
                // StopButtonBounce can end it.
                ItemsShopScreen* live = self.get();
                if (live != nullptr && live->_buttonRoot) {
                    live->_buttonBounce =
                        TweenPresets::TweenBounceInfinite(*live->_buttonRoot, 0.03f, 0.18f);
                }
            });
        delay = 0.3f;
    }
    if (PlexaButton* noThanks = _noThanksButton.get(); IsActive(noThanks)) {
        noThanks->SetAlpha(0.0f);
        // Not clickable while still transparent: the fade's OnStart turns it on after 3.2, or
        // after 3.3 when the rewarded button is shown. Outside view mode the back key waits for
        // the same flag.
        noThanks->SetInteractable(false);
        const engine::Ref<PlexaButton> button(noThanks);
        TweenPresets::TweenFade(*noThanks, 1.0f, Duration)
            .SetEase(ShowEase)
            .SetDelay(delay + 3.0f)
            .OnStart([button] {
                if (PlexaButton* live = button.get()) {
                    live->SetInteractable(true);
                }
            });
    }
    if (PlexaButton* close = _closeButton.get(); IsActive(close)) {
        delay += 0.1f;
        TweenPresets::TweenShow(*close, ShiftBottom, Duration, ShowEase, delay);
    }
    return delay;
}

void ItemsShopScreen::AnimateIn() {
    if (engine::Image* shade = _shade.get()) {
        // The authored alpha is the target of the fade, so it must be read before the colour is
        // made transparent. An authored 0.6 fades from 0 back to 0.6.
        const float authored = shade->color().a;
        engine::Color color = shade->color();
        color.a = 0.0f;
        shade->SetColor(color);
        FadeImage(*shade, authored, 0.8f).SetEase(FadeInEase);
    }
    if (engine::Text* title = _title.get()) {
        TweenPresets::TweenShow(*title, ShiftTop, Duration, ShowEase, 0.1f);
    }
    if (engine::CanvasGroup* panel = _rewardControl.get(); IsActive(panel)) {
        TweenPresets::TweenShow(*panel, ShiftBottom, Duration, ShowEase, 0.2f);
    }
    if (_rewardedVideoButton) {
        PlexaTools::AdsHelper::TrackRewardedVideoOffer(_rewardedVideoButton->AdsPlacement());
    }
    const float delay = AnimateButtonsIn();

    PlexaTools::UI::TabsControl* book = _book.get();
    if (book == nullptr) {
        // With no book there is no tween to wait for, so the base load step runs at once.
        UiScreen::OnLoaded(Input{});
        return;
    }
    engine::Transform& bookTransform = book->transform();
    bookTransform.SetLocalScale(engine::Vector3{MinBookScale, MinBookScale, MinBookScale});
    // Kept inactive through the delay so that the shrunken book is not seen; OnStart switches it
    // on as the scaling begins.
    book->gameObject().SetActive(false);
    const engine::Ref<ItemsShopScreen> self(this);
    const engine::Ref<PlexaTools::UI::TabsControl> bookRef(book);
    // The tween is filed under the transform's id, not the control's. Close and KillScreenTweens
    // must use the same id to reach it.
    engine::Tween::Scale(bookTransform, 1.0f, Duration)
        .SetEase(ShowEase)
        .SetDelay(delay)
        .SetId(IdOf(&bookTransform))
        .OnStart([bookRef] {
            if (PlexaTools::UI::TabsControl* live = bookRef.get()) {
                live->gameObject().SetActive(true);
            }
        })
        .OnComplete([self] {
            // The base load step must not run on a screen that is gone or has already begun to
            // close.
            if (ItemsShopScreen* live = self.get(); live != nullptr && !live->IsClosingInvoked()) {
                live->UiScreen::OnLoaded(Input{});
            }
        });
}

void ItemsShopScreen::OnCloseClicked() {
    Close(std::nullopt);
}

// A watched advert pays out and puts the next button in place of the rewarded and no-thanks
// buttons; an unwatched one changes nothing, so the offer stays open.
void ItemsShopScreen::OnAdImpressionComplete(PlexaTools::UI::RewardedVideoPlexaButtonModule&,
                                             bool watched) {
    if (!watched) {
        return;
    }
    if (_getReward) {
        _getReward();
    }
    if (PlexaButton* noThanks = _noThanksButton.get()) {
        noThanks->SetInteractable(false);
        // The delayed fade-in may still be pending. Left alive, it would make the button
        // interactable again when it starts.
        engine::Tweens::Kill(IdOf(noThanks));
        TweenPresets::TweenFade(*noThanks, 0.0f, Duration).SetEase(HideEase);
    }
    // The bounce has no end of its own, so it is stopped before the button is moved away.
    StopButtonBounce();
    if (PlexaButton* rewarded = RewardedButton()) {
        TweenPresets::TweenHide(*rewarded, ShiftBottom, Duration, HideEase, 0.0f);
    }
    if (PlexaButton* next = _nextButton.get()) {
        next->gameObject().SetActive(true);
        TweenPresets::TweenShow(*next, ShiftBottom, Duration, ShowEase, 0.7f);
    }
}

void ItemsShopScreen::StopButtonBounce() {
    TweenPresets::TryKill(_buttonBounce);
    _buttonBounce = {};
}

// Closes only while input is active and, outside view mode, once the no-thanks button is visible
// and interactable. Otherwise the press is suppressed, so the back key cannot skip the wait for
// that button.
void ItemsShopScreen::OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) {
    const PlexaButton* noThanks = _noThanksButton.get();
    const bool noThanksReady = IsActive(noThanks) && noThanks->interactable();
    if (!IsInputActive() || (!_isViewMode && !noThanksReady)) {
        PlexaTools::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    PlexaTools::BackButtonPressedEventArgsExtensions::Hold(args);
    Close(std::nullopt);
}

// The bounce runs on the button root, which is not in the list below, so it is stopped through its
// own handle. The book is listed by its transform because its scaling uses that id.
void ItemsShopScreen::KillScreenTweens() {
    StopButtonBounce();
    engine::Transform* bookTransform = _book ? &_book->transform() : nullptr;
    for (engine::Object* object :
         {static_cast<engine::Object*>(_shade.get()), static_cast<engine::Object*>(_title.get()),
          static_cast<engine::Object*>(_rewardControl.get()),
          static_cast<engine::Object*>(RewardedButton()),
          static_cast<engine::Object*>(_nextButton.get()),
          static_cast<engine::Object*>(_noThanksButton.get()),
          static_cast<engine::Object*>(_closeButton.get()),
          static_cast<engine::Object*>(bookTransform)}) {
        if (object != nullptr) {
            engine::Tweens::Kill(IdOf(object));
        }
    }
}

void ItemsShopScreen::Close(Result result) {
    // A second click or back press during the exit ends here, so the cascade and the base Close
    // are not started twice.
    if (IsClosingInvoked()) {
        return;
    }
    ClosingStarted();
    if (PlexaButton* noThanks = _noThanksButton.get(); IsActive(noThanks)) {
        engine::Tweens::Kill(IdOf(noThanks));
        TweenPresets::TweenFade(*noThanks, 0.0f, Duration).SetEase(HideEase);
    }
    // Each active button pushes the later steps back by 0.07. In view mode the close button leaves
    // at 0.07, the title at 0.21, and the book and shade at 0.28, so the base Close follows at
    // 0.28 + 0.5 = 0.78.
    float delay = 0.0f;
    if (PlexaButton* rewarded = RewardedButton(); IsActive(rewarded)) {
        StopButtonBounce();
        TweenPresets::TweenHide(*rewarded, ShiftBottom, Duration, HideEase, 0.07f);
        delay = 0.07f;
    }
    if (PlexaButton* next = _nextButton.get(); IsActive(next)) {
        delay += 0.07f;
        TweenPresets::TweenHide(*next, ShiftBottom, Duration, HideEase, delay);
    }
    if (PlexaButton* close = _closeButton.get(); IsActive(close)) {
        delay += 0.07f;
        TweenPresets::TweenHide(*close, ShiftBottom, Duration, ShowEase, delay);
    }
    delay += 0.07f;
    if (engine::CanvasGroup* panel = _rewardControl.get(); IsActive(panel)) {
        TweenPresets::TweenHide(*panel, ShiftBottom, Duration, HideEase, delay);
    }
    delay += 0.07f;
    if (engine::Text* title = _title.get()) {
        TweenPresets::TweenHide(*title, ShiftTop, Duration, HideEase, delay);
    }
    if (PlexaTools::UI::TabsControl* book = _book.get()) {
        // Ends an opening that is still waiting or running, which would otherwise scale the book
        // against the shrinking.
        engine::Tweens::Kill(IdOf(&book->transform()));
        engine::Tween::Scale(book->transform(), MinBookScale, Duration)
            .SetEase(HideEase)
            .SetDelay(delay + 0.07f)
            .SetId(IdOf(&book->transform()));
    }
    engine::Image* shade = _shade.get();
    if (shade == nullptr) {
        // The shade's fade is what triggers the base Close; without a shade the screen closes at
        // once and does not wait for the other tweens.
        UiScreen::Close(std::move(result));
        return;
    }
    const engine::Ref<ItemsShopScreen> self(this);
    FadeImage(*shade, 0.0f, Duration)
        .SetEase(FadeOutEase)
        .SetDelay(delay + 0.07f)
        .OnComplete([self, result] {
            if (ItemsShopScreen* live = self.get()) {
                live->UiScreen::Close(result);
            }
        });
}

void ItemsShopScreen::OnDestroy() {
    // Tweens go first, while the references that give their ids can still be read.
    KillScreenTweens();
    UiScreen::OnDestroy();
}
