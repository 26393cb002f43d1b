#pragma once

#include "game/ui/MiniShopScreenItemView.h"

#include "game/items/ItemsLibrary.h"
#include "game/shared/ItemCategory.h"

#include "framework/ui/PlexaButton.h"
#include "framework/ui/UiScreen.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string_view>

/// One purchase made in the mini shop (`MiniShopScreen::BoughtItemOutput`).
struct MiniShopScreenBoughtItemOutput {
    ItemsLibrary::ItemForSale BoughtItemData;  // price 0: paid by an advert
    ::ItemCategory ItemCategory = ::ItemCategory::None;
};

/// What the game controller hands the mini shop (`MiniShopScreen::Input`).
struct MiniShopScreenInput {
    ::ItemCategory Category = ::ItemCategory::None;  // None after a VIP order
    ItemsLibrary::ItemForSale FirstItem;             // an offer without an item is not shown
    ItemsLibrary::ItemForSale SecondItem;
    // Once per bought offer.
    std::function<void(const MiniShopScreenBoughtItemOutput&)> BuyItemAction;
};

class MiniShopScreen;

template <>
struct engine::TypeName<MiniShopScreen> {
    static constexpr std::string_view Short = "MiniShopScreen";
    static constexpr std::string_view Full = "MiniShopScreen";
};

/// The small shop after some level results: up to two new items of the order's category, one
/// for money and one for an advert. Purchases go out through the input's action; no result.
class MiniShopScreen : public PlexaTools::UI::UiScreen<MiniShopScreen, MiniShopScreenInput,
                                                       PlexaTools::UI::Nothing> {
public:
    using Input = MiniShopScreenInput;
    using BoughtItemOutput = MiniShopScreenBoughtItemOutput;
    using Result = std::optional<PlexaTools::UI::Nothing>;

    static constexpr float InDuration = 0.5f;
    static constexpr float OutDuration = 0.4f;
    static constexpr engine::Ease FadeInEase = engine::Ease::OutQuad;
    static constexpr engine::Ease FadeOutEase = engine::Ease::InQuad;
    static constexpr engine::Ease HideEase = engine::Ease::InBack;
    static constexpr engine::Ease ShowEase = engine::Ease::OutBack;
    static constexpr float Shift = 150.0f;  // UI units
    static constexpr engine::Vector3 ShiftTop{0.0f, Shift, 0.0f};
    static constexpr engine::Vector3 ShiftBottom{0.0f, -Shift, 0.0f};
    static constexpr const char* SingleItemText = "LOSE ITEM";
    static constexpr float BannerLift = 100.0f;
    static constexpr float ShadeInDuration = 0.8f;
    static constexpr float CloseStep = 0.07f;  // seconds between two exits
    // When the close button fades in: soon when some offer is out of reach, else later.
    static constexpr float FastCloseDelay = 0.3f;
    static constexpr float CloseDelay = 1.3f;

    void Close(Result result) override;
    void OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) override;
    void OnDestroy() override;

    // State
    ItemCategory Category() const { return _category; }
    int TotalItems() const { return _totalItems; }
    bool IsFastClose() const { return _isFastClose; }

    // Authored
    void SetShade(engine::CanvasGroup* value) { _shade = value; }
    void SetBody(engine::RectTransform* value) { _body = value; }
    void SetTitle(engine::Text* value) { _title = value; }
    void SetFirstItemView(ShopItemView* value) { _firstItemView = value; }
    void SetSecondItemView(ShopItemView* value) { _secondItemView = value; }
    void SetCloseButton(PlexaTools::UI::PlexaButton* button, engine::Text* label) {
        _closeButton = button;
        _closeText = label;
    }
    void SetNextButton(PlexaTools::UI::PlexaButton* value) { _nextButton = value; }

protected:
    void OnLoaded(const Input& input) override;

private:
    void SetUpView(ShopItemView* view, const ItemsLibrary::ItemForSale& offer);
    void LiftForBanner();
    void AnimateIn();
    void OnSuccessPurchase(const ItemsLibrary::ItemForSale& itemData);
    void OnNotEnoughMoney(int notEnough);
    void OnCloseButtonClick();
    void KillScreenTweens();

    engine::Ref<engine::CanvasGroup> _shade;
    engine::Ref<engine::RectTransform> _body;
    engine::Ref<engine::Text> _title;
    engine::Ref<ShopItemView> _firstItemView;
    engine::Ref<ShopItemView> _secondItemView;
    engine::Ref<PlexaTools::UI::PlexaButton> _closeButton;
    engine::Ref<engine::Text> _closeText;
    engine::Ref<PlexaTools::UI::PlexaButton> _nextButton;

    // Run-time state
    ItemCategory _category = ItemCategory::None;
    std::function<void(const BoughtItemOutput&)> _buyItemAction;
    int _totalItems = 0;
    bool _isFastClose = false;
};
