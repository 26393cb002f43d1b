#pragma once

#include "game/items/ItemsLibrary.h"

#include "framework/ui/CurrencyPlexaButtonModule.h"
#include "framework/ui/RewardedVideoPlexaButtonModule.h"
#include "framework/ui/Vfx.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// One offer card of the mini shop (`ShopItemView`): the item's name over a money or advert
/// background with a price button or a rewarded-advert button; it reports the purchase.
class ShopItemView : public engine::Behaviour {
public:
    static constexpr float MinScale = 0.01f;
    static constexpr const char* AdsPlacement = "ad_rewarded_mini_shop";

    // The offer, item and price, once the price button charged it or the advert was watched.
    engine::Event<const ItemsLibrary::ItemForSale&> SuccessPurchase;
    // The amount still missing when the price button found too little money.
    engine::Event<int> NotEnoughMoney;

    // A money offer (price > 0) shows the price button, faded with `fadeButton`; an advert
    // offer (price 0) shows the advert button and reports the offer to analytics.
    void Init(const ItemsLibrary::ItemForSale& itemSaleData, bool fadeButton);
    // Scale from MinScale to 1 (out-back), and back (in-back).
    void AnimateIn(float duration, float delay);
    void AnimateOut(float duration, float delay);
    void Buy();

    const ItemsLibrary::ItemForSale& ItemSaleData() const { return _itemSaleData; }
    bool IsBought() const { return _isBought; }

    void OnDestroy() override;

    // Authored
    void SetBack(engine::Image* value) { _back = value; }
    void SetTitle(engine::Text* value) { _title = value; }
    void SetIconPlacement(engine::RectTransform* value) { _iconPlacement = value; }
    void SetPurchaseButton(PlexaTools::UI::CurrencyPlexaButtonModule* value) {
        _purchaseButton = value;
    }
    void SetVideoButton(PlexaTools::UI::RewardedVideoPlexaButtonModule* value) {
        _videoButton = value;
    }
    void SetBoughtCheckmark(engine::CanvasGroup* value) { _boughtCheckmark = value; }
    void SetPurchaseVfx(PlexaTools::Vfx* value) { _purchaseVfx = value; }
    void SetBackColors(engine::Color money, engine::Color video) {
        _backMoneyColor = money;
        _backVideoColor = video;
    }
    // The faded look of a price the player cannot pay.
    void SetButtonContent(engine::CanvasGroup* value, float fadeAlpha) {
        _buttonContent = value;
        _buttonFadeAlpha = fadeAlpha;
    }

private:
    void OnPriceButtonSuccess();
    void OnPriceButtonNotEnough(std::int64_t missing);
    void OnAdCompleted(PlexaTools::UI::RewardedVideoPlexaButtonModule& sender, bool watched);
    void Unsubscribe();

    engine::Ref<engine::Image> _back;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::RectTransform> _iconPlacement;
    engine::Ref<PlexaTools::UI::CurrencyPlexaButtonModule> _purchaseButton;
    engine::Ref<PlexaTools::UI::RewardedVideoPlexaButtonModule> _videoButton;
    engine::Ref<engine::CanvasGroup> _boughtCheckmark;
    engine::Ref<PlexaTools::Vfx> _purchaseVfx;
    engine::Color _backMoneyColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _backVideoColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::CanvasGroup> _buttonContent;
    float _buttonFadeAlpha = 0.5f;

    // Run-time state
    ItemsLibrary::ItemForSale _itemSaleData;
    bool _isBought = false;
    engine::SubscriptionId successSubscription_;
    engine::SubscriptionId notEnoughSubscription_;
    engine::SubscriptionId adSubscription_;
};
