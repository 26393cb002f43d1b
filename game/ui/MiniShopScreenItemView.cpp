/*
 * Fills one shop card with an offer, plays its entry and exit, and turns a paid price or a watched
 * advert into a single purchase. Init picks one of two buttons by the kind of offer and subscribes
 * to that button's module; both paths end in Buy, which locks the buttons, plays the effects and
 * raises SuccessPurchase. Init can run again on the same card for another offer. The card's own
 * scale tweens share one id built from its transform, so they can be stopped together.
 */
#include "game/ui/MiniShopScreenItemView.h"

#include "game/ui/UiHelpers.h"

#include "game/items/Item.h"
#include "game/items/ItemsGroup.h"

#include "framework/app/AdsHelper.h"
#include "framework/tween/TweenPresets.h"
#include "framework/ui/PlexaButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"

namespace {

using UiHelpers::SetActive;

using PlexaTools::Extensions::TweenPresets;
using PlexaTools::UI::PlexaButton;

// The group's shared name when the item belongs to one (e.g. every flavour of a cup).
std::string TitleOf(const Item& item) {
    if (const ItemsGroup* group = item.gameObject().GetComponentInChildren<ItemsGroup>(true)) {
        return group->Name();
    }
    return item.Name();
}

}  // namespace

void ShopItemView::Init(const ItemsLibrary::ItemForSale& itemSaleData, bool fadeButton) {
    // Drops the handlers of an earlier offer first; otherwise a second Init would overwrite their
    // ids and leave them subscribed.
    Unsubscribe();
    _itemSaleData = itemSaleData;
    _isBought = false;
    if (engine::Text* title = _title.get()) {
        // An offer without an item clears the title, so a reused card does not keep the previous
        // name.
        const Item* item = itemSaleData.Item();
        title->SetText(item != nullptr ? TitleOf(*item) : std::string());
    }
    const bool forMoney = itemSaleData.IsObtainableWithMoney();
    if (engine::Image* back = _back.get()) {
        back->SetColor(forMoney ? _backMoneyColor : _backVideoColor);
    }
    PlexaButton* priceButton = _purchaseButton ? _purchaseButton->Button() : nullptr;
    PlexaButton* advertButton = _videoButton ? _videoButton->Button() : nullptr;
    SetActive(priceButton, forMoney);
    SetActive(advertButton, !forMoney);
    // A new offer takes taps again after an earlier purchase locked the buttons.
    for (PlexaButton* button : {priceButton, advertButton}) {
        if (button != nullptr) {
            button->SetInteractable(true);
        }
    }
    if (forMoney) {
        if (PlexaTools::UI::CurrencyPlexaButtonModule* price = _purchaseButton.get()) {
            price->Init(0, itemSaleData.Price());
            successSubscription_ =
                price->SuccessPurchase.Subscribe(*this, &ShopItemView::OnPriceButtonSuccess);
            notEnoughSubscription_ =
                price->NotEnough.Subscribe(*this, &ShopItemView::OnPriceButtonNotEnough);
        }
        // The fade changes only the look. The button stays interactable, so a tap on a price that
        // is too high can still end in OnPriceButtonNotEnough.
        if (engine::CanvasGroup* content = _buttonContent.get(); content != nullptr && fadeButton) {
            content->SetAlpha(_buttonFadeAlpha);
        }
    } else if (PlexaTools::UI::RewardedVideoPlexaButtonModule* video = _videoButton.get()) {
        video->SetAdsPlacement(AdsPlacement);
        // Sent on each Init with an advert offer and a video module, so setting the same offer
        // twice sends two reports.
        PlexaTools::AdsHelper::TrackRewardedVideoOffer(AdsPlacement);
        adSubscription_ =
            video->AdImpressionComplete.Subscribe(*this, &ShopItemView::OnAdCompleted);
    }
    SetActive(_boughtCheckmark.get(), false);
}

void ShopItemView::AnimateIn(float duration, float delay) {
    engine::Transform& own = transform();
    // Shrinks the card at once, because the tween waits for the delay and the card would show at
    // its old size until then.
    own.SetLocalScale(engine::Vector3{MinScale, MinScale, MinScale});
    engine::Tween::Scale(own, 1.0f, duration)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetId(engine::TweenId(engine::Ref<engine::Object>(&own)));
}

void ShopItemView::AnimateOut(float duration, float delay) {
    engine::Transform& own = transform();
    // Stops an entry that is still running or waiting, since both tweens write the same scale. The
    // exit sets no starting scale, so it shrinks from whatever size the card has reached.
    engine::Tweens::Kill(engine::TweenId(engine::Ref<engine::Object>(&own)));
    engine::Tween::Scale(own, MinScale, duration)
        .SetEase(engine::Ease::InBack)
        .SetDelay(delay)
        .SetId(engine::TweenId(engine::Ref<engine::Object>(&own)));
}

void ShopItemView::OnPriceButtonSuccess() {
    Buy();
}

void ShopItemView::OnPriceButtonNotEnough(std::int64_t missing) {
    NotEnoughMoney.Raise(static_cast<int>(missing));
}

void ShopItemView::OnAdCompleted(PlexaTools::UI::RewardedVideoPlexaButtonModule&, bool watched) {
    if (watched) {
        Buy();
    }
}

// Makes no charge and checks no payment; the caller must have settled that. The flag is set before
// anything else, so a second success signal is ignored until Init clears it.
void ShopItemView::Buy() {
    if (_isBought) {
        return;
    }
    _isBought = true;
    // One tap buys: both buttons stop taking taps at once, so a tap during the hide bounce
    // neither charges again (a price button may be authored for repeat purchases) nor starts
    // another advert.
    for (PlexaButton* button : {_purchaseButton ? _purchaseButton->Button() : nullptr,
                                _videoButton ? _videoButton->Button() : nullptr}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    if (PlexaTools::Vfx* vfx = _purchaseVfx.get()) {
        if (const engine::RectTransform* placement = _iconPlacement.get()) {
            vfx->transform().SetPosition(placement->position());
        }
        vfx->Play();
    }
    // An active price button means a money offer. Otherwise Init showed the advert button, and
    // that is the one to hide.
    PlexaButton* used = nullptr;
    if (_purchaseButton && _purchaseButton->Button() != nullptr &&
        _purchaseButton->Button()->gameObject().activeSelf()) {
        used = _purchaseButton->Button();
    } else if (_videoButton) {
        used = _videoButton->Button();
    }
    if (used != nullptr) {
        // The button may be destroyed before the tween ends, so the callback holds a Ref and looks
        // it up again.
        const engine::Ref<PlexaButton> button(used);
        TweenPresets::TweenHideBounce(*used, 0.3f).first.OnComplete([button] {
            if (PlexaButton* live = button.get()) {
                live->gameObject().SetActive(false);
            }
        });
    }
    if (engine::CanvasGroup* check = _boughtCheckmark.get()) {
        check->gameObject().SetActive(true);
        TweenPresets::TweenShowDrop(*check, 0.5f, 2.0f, 0.25f);
    }
    // Raised last, so listeners find IsBought true and the buttons already locked.
    SuccessPurchase.Raise(_itemSaleData);
}

void ShopItemView::Unsubscribe() {
    if (PlexaTools::UI::CurrencyPlexaButtonModule* price = _purchaseButton.get()) {
        price->SuccessPurchase.Unsubscribe(successSubscription_);
        price->NotEnough.Unsubscribe(notEnoughSubscription_);
    }
    if (PlexaTools::UI::RewardedVideoPlexaButtonModule* video = _videoButton.get()) {
        video->AdImpressionComplete.Unsubscribe(adSubscription_);
    }
    successSubscription_ = {};
    notEnoughSubscription_ = {};
    adSubscription_ = {};
}

void ShopItemView::OnDestroy() {
    Unsubscribe();
    engine::Tweens::Kill(engine::TweenId(engine::Ref<engine::Object>(&transform())));
    Behaviour::OnDestroy();
}
