/*
 * Offers up to two items for sale and reports each purchase to the caller. OnLoaded sets up both
 * views first, because the count of offers and the fast-close flag they produce decide the close
 * label and the close button's delay. A purchase swaps the close button for the next button, and
 * both lead to Close. Close staggers the exit and leaves the base Close to the end of the shade's
 * fade.
 */
#include "game/ui/MiniShopScreen.h"

#include "game/ui/UiHelpers.h"

#include "game/ui/VendelHudManager.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/flow/VendelAudioLibrary.h"

#include "framework/app/BackButtonPressedEventArgsExtensions.h"
#include "framework/app/PlexaTaptic.h"
#include "framework/tween/TweenPresets.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace {

using UiHelpers::Fade;
using UiHelpers::IdOf;
using UiHelpers::IsActive;
using UiHelpers::SetActive;

using PlexaTools::Extensions::TweenPresets;
using PlexaTools::UI::PlexaButton;

// Moves the component by units from where it stands; one that is null or has no RectTransform is
// left alone.
void Lift(engine::Component* component, float units) {
    if (component == nullptr) {
        return;
    }
    if (auto* rect = component->gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0.0f, units});
    }
}

void SetMoneyOnTop(bool onTop) {
    if (VendelHudManager* hud = VendelHudManager::Current()) {
        hud->SetMoneyControlOnTop(onTop);
    }
}

}  // namespace

void MiniShopScreen::OnLoaded(const Input& input) {
    _category = input.Category;
    _buyItemAction = input.BuyItemAction;
    SetUpView(_firstItemView.get(), input.FirstItem);
    SetUpView(_secondItemView.get(), input.SecondItem);
    // Read after both SetUpView calls, since they do the counting. With two offers the label keeps
    // its authored text.
    if (engine::Text* label = _closeText.get(); label != nullptr && _totalItems == 1) {
        label->SetText(SingleItemText);
    }
    for (PlexaButton* button : {_closeButton.get(), _nextButton.get()}) {
        if (button != nullptr) {
            button->onClick.Subscribe(*this, &MiniShopScreen::OnCloseButtonClick);
        }
    }
    // Raised here and lowered by the ScreenClosed handler below; the two calls have to stay
    // paired.
    SetMoneyOnTop(true);
    // The closed event outlives the screen: the handler keeps nothing of it.
    ScreenClosed.Subscribe([](const Result&) { SetMoneyOnTop(false); });
    LiftForBanner();
    AnimateIn();
    UiScreen::OnLoaded(input);
}

// Fills one view, or hides it when the offer has no item. A hidden view is not counted, and
// AnimateIn and Close skip it because it is inactive.
void MiniShopScreen::SetUpView(ShopItemView* view, const ItemsLibrary::ItemForSale& offer) {
    if (view == nullptr) {
        return;
    }
    if (offer.Item() == nullptr) {
        view->gameObject().SetActive(false);
        return;
    }
    const std::int64_t money = GameSaveData::Instance().GetMoney();
    // An advert offer costs 0, so it is never out of reach.
    const bool outOfReach = money < offer.Price();
    // One unaffordable offer is enough for the shorter close delay: with 100 in hand and prices of
    // 80 and 120, the second sets the flag. It is not reset here, so the order of the views does
    // not matter.
    if (outOfReach) {
        _isFastClose = true;
    }
    view->Init(offer, outOfReach);
    view->SuccessPurchase.Subscribe(*this, &MiniShopScreen::OnSuccessPurchase);
    view->NotEnoughMoney.Subscribe(*this, &MiniShopScreen::OnNotEnoughMoney);
    ++_totalItems;
}

void MiniShopScreen::LiftForBanner() {
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->IsBannerEnabled()) {
        return;
    }
    Lift(_body.get(), BannerLift);
    Lift(_closeButton.get(), BannerLift);
    Lift(_nextButton.get(), BannerLift);
}

// Expects the views to be set up already, because it tests which are active and reads
// _isFastClose.
void MiniShopScreen::AnimateIn() {
    if (engine::CanvasGroup* shade = _shade.get()) {
        const float authored = shade->alpha();
        shade->SetAlpha(0.0f);
        Fade(*shade, authored, ShadeInDuration).SetEase(FadeInEase);
    }
    if (engine::Text* title = _title.get()) {
        TweenPresets::TweenShow(*title, ShiftTop, InDuration, ShowEase, 0.1f);
    }
    if (ShopItemView* first = _firstItemView.get(); IsActive(first)) {
        first->AnimateIn(InDuration, 0.2f);
    }
    if (ShopItemView* second = _secondItemView.get(); IsActive(second)) {
        second->AnimateIn(InDuration, 0.3f);
    }
    if (PlexaButton* close = _closeButton.get(); IsActive(close)) {
        close->SetAlpha(0.0f);
        // Stays off until the fade starts, and OnBackButtonPressed tests the same flag, so neither
        // a click nor the back key closes the screen during the delay.
        close->SetInteractable(false);
        const engine::Ref<PlexaButton> button(close);
        TweenPresets::TweenFade(*close, 1.0f, InDuration)
            .SetEase(ShowEase)
            .SetDelay(_isFastClose ? FastCloseDelay : CloseDelay)
            .OnStart([button] {
                if (PlexaButton* live = button.get()) {
                    live->SetInteractable(true);
                }
            });
    }
    // Hidden until the first purchase, which takes this inactive state as the sign that the
    // buttons have not been swapped yet.
    SetActive(_nextButton.get(), false);
}

void MiniShopScreen::OnSuccessPurchase(const ItemsLibrary::ItemForSale& itemData) {
    --_totalItems;
    if (_buyItemAction) {
        _buyItemAction(BoughtItemOutput{itemData, _category});
    }
    PlexaButton* close = _closeButton.get();
    if (close != nullptr) {
        // Brings a fade-in that is waiting or running to its end, so that it does not work against
        // the hide that follows.
        engine::Tweens::Complete(IdOf(close));
    }
    PlexaButton* next = _nextButton.get();
    // Only the first purchase swaps the buttons; after a second one the next button is already
    // active. With no next button the close button stays.
    if (next != nullptr && !next->gameObject().activeSelf()) {
        if (close != nullptr) {
            const engine::Ref<PlexaButton> button(close);
            TweenPresets::TweenHide(*close, ShiftBottom, OutDuration, ShowEase, 0.0f)
                .second.OnComplete([button] {
                    if (PlexaButton* live = button.get()) {
                        // Deactivated only after the hide has played. From then on IsActive is
                        // false for it, and Close leaves it out of the cascade.
                        live->gameObject().SetActive(false);
                    }
                });
        }
        next->gameObject().SetActive(true);
        TweenPresets::TweenShowBounce(*next, 0.4f, 1.2f, 0.4f);
    }
    VendelAudioLibrary::PlayFeedback(&VendelAudioLibrary::SuccessPurchase,
                                     &PlexaTools::PlexaTaptic::DoSuccess);
}

void MiniShopScreen::OnNotEnoughMoney(int /*notEnough*/) {
    VendelAudioLibrary::PlayFeedback(&VendelAudioLibrary::WrongItem,
                                     &PlexaTools::PlexaTaptic::DoFailure);
}

void MiniShopScreen::OnCloseButtonClick() {
    Close(std::nullopt);
}

void MiniShopScreen::OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) {
    // A purchase hides the close button but leaves it interactable: the back key then closes
    // the screen as the next button that took its place does.
    const PlexaButton* close = _closeButton.get();
    // Suppressed while the close button is still waiting for its fade-in, and again once closing
    // has begun.
    if (close == nullptr || !close->interactable() || IsClosingInvoked()) {
        PlexaTools::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    PlexaTools::BackButtonPressedEventArgsExtensions::Hold(args);
    OnCloseButtonClick();
}

void MiniShopScreen::Close(Result result) {
    if (IsClosingInvoked()) {
        return;
    }
    ClosingStarted();
    // With one button active, that button leaves after one CloseStep, the title after two, the
    // first view after three, and the second view and the shade after four. If a purchase's swap
    // is still playing, both buttons are active and the later steps each come one CloseStep later.
    float delay = 0.0f;
    if (PlexaButton* close = _closeButton.get(); IsActive(close)) {
        TweenPresets::TweenHide(*close, ShiftBottom, OutDuration, ShowEase, CloseStep);
        delay = CloseStep;
    }
    if (PlexaButton* next = _nextButton.get(); IsActive(next)) {
        delay += CloseStep;
        TweenPresets::TweenHide(*next, ShiftBottom, OutDuration, ShowEase, delay);
    }
    delay += CloseStep;
    if (engine::Text* title = _title.get()) {
        TweenPresets::TweenHide(*title, ShiftTop, OutDuration, HideEase, delay);
    }
    delay += CloseStep;
    if (ShopItemView* first = _firstItemView.get(); IsActive(first)) {
        first->AnimateOut(OutDuration, delay);
    }
    if (ShopItemView* second = _secondItemView.get(); IsActive(second)) {
        second->AnimateOut(OutDuration, delay + CloseStep);
    }
    engine::CanvasGroup* shade = _shade.get();
    if (shade == nullptr) {
        // Nothing would trigger the base Close without the shade's fade, so it is called directly.
        UiScreen::Close(std::move(result));
        return;
    }
    const engine::Ref<MiniShopScreen> self(this);
    Fade(*shade, 0.0f, OutDuration)
        .SetEase(FadeOutEase)
        .SetDelay(delay + CloseStep)
        .OnComplete([self, result] {
            // The screen may be destroyed before the fade ends, so the callback holds a Ref and
            // tests it.
            if (MiniShopScreen* live = self.get()) {
                live->UiScreen::Close(result);
            }
        });
}

void MiniShopScreen::KillScreenTweens() {
    for (engine::Object* object :
         {static_cast<engine::Object*>(_shade.get()), static_cast<engine::Object*>(_title.get()),
          static_cast<engine::Object*>(_closeButton.get()),
          static_cast<engine::Object*>(_nextButton.get())}) {
        if (object != nullptr) {
            engine::Tweens::Kill(IdOf(object));
        }
    }
}

void MiniShopScreen::OnDestroy() {
    // Stops the tweens before the base class tears down, while the widget references can still
    // supply their ids.
    KillScreenTweens();
    UiScreen::OnDestroy();
}
