/*
 * Declares the items book screen, the data it is opened with and the timing it animates by. The
 * caller fills an ItemsShopScreenInput, which the protected OnLoaded turns into texts, a selected
 * tab and button states. Widgets arrive through the setters and have to be set before loading,
 * since OnLoaded and AnimateIn read them once and pass over those that are null. Closing goes
 * through the overridden Close, which delays the base class's Close until the exit animation is
 * over.
 */
#pragma once

#include "game/shared/ItemCategory.h"

#include "framework/ui/PlexaButton.h"
#include "framework/ui/RewardedVideoPlexaButtonModule.h"
#include "framework/ui/TabsControl.h"
#include "framework/ui/UiScreen.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class Item;

/// A purchase made in the items book (`ItemsShopScreen::BoughtItemOutput`).
struct ItemsShopScreenBoughtItemOutput {
    ::Item* BoughtItem = nullptr;
    ::ItemCategory ItemCategory = ::ItemCategory::None;
};

/// What the caller hands the items book (`ItemsShopScreen::Input`). The game controller sets
/// only `StartingTab` and `IsViewMode`.
struct ItemsShopScreenInput {
    // Shown as it is and, multiplied by Multiplier, as the big reward.
    int Reward = 0;
    // Shown with a plus sign; zero or less hides its label.
    int Tips = 0;
    // The default of 1 makes the big reward equal to the plain one.
    int Multiplier = 1;
    ::ItemCategory StartingTab = ::ItemCategory::None;  // the items category opened first
    bool IsViewMode = false;                            // browsing without buying
    // Called with no arguments after a watched advert; may be left empty, as it is tested before
    // the call.
    std::function<void()> GetReward;
    std::function<void(const ItemsShopScreenBoughtItemOutput&)> BuyItem;
};

// Declared early because the specialisation below names the class, and that specialisation has to
// precede any use that would instantiate the general template.
class ItemsShopScreen;

template <>
struct engine::TypeName<ItemsShopScreen> {
    static constexpr std::string_view Short = "ItemsShopScreen";
    static constexpr std::string_view Full = "ItemsShopScreen";
};

/// The items book: one tab per group of item categories over a full-screen shade, a title and a
/// close button. The game opens it in view mode only.
class ItemsShopScreen : public PlexaTools::UI::UiScreen<ItemsShopScreen, ItemsShopScreenInput,
                                                        PlexaTools::UI::Nothing> {
public:
    using Input = ItemsShopScreenInput;
    using BoughtItemOutput = ItemsShopScreenBoughtItemOutput;
    using Result = std::optional<PlexaTools::UI::Nothing>;

    // Shared length of the entrances and exits; the shade's fade-in is the exception, at 0.8.
    static constexpr float Duration = 0.5f;
    static constexpr engine::Ease FadeInEase = engine::Ease::OutQuad;
    static constexpr engine::Ease FadeOutEase = engine::Ease::InQuad;
    // InBack moves slightly the wrong way before it leaves, and OutBack overshoots before it
    // settles, so the book briefly grows past full size when it opens.
    static constexpr engine::Ease HideEase = engine::Ease::InBack;
    static constexpr engine::Ease ShowEase = engine::Ease::OutBack;
    static constexpr float Shift = 150.0f;  // UI units
    // Both the scale the book opens from and the one it shrinks to on closing.
    static constexpr float MinBookScale = 0.01f;
    // The title enters from and leaves towards this side, the buttons and reward panel the
    // opposite one.
    static constexpr engine::Vector3 ShiftTop{0.0f, Shift, 0.0f};
    static constexpr engine::Vector3 ShiftBottom{0.0f, -Shift, 0.0f};
    // Added to the close button's y when the banner is enabled.
    static constexpr float BannerLift = 50.0f;
    static constexpr const char* AdsPlacement = "ad_rewarded_result_xmoney";

    PlexaTools::UI::TabsControl* Book() const { return _book.get(); }
    // Selects the first tab, in tab order, whose page lists the category; false when none does.
    bool TrySelectTabWithCategory(ItemCategory category);

    void Close(Result result) override;
    void OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) override;
    void OnDestroy() override;

    bool IsViewMode() const { return _isViewMode; }
    // False without a root group, in which case OnBackButtonPressed suppresses the back key.
    bool IsInputActive() const { return _rootGroup && _rootGroup->interactable(); }

    // Authored
    void SetShade(engine::Image* value) { _shade = value; }
    void SetTitle(engine::Text* value) { _title = value; }
    void SetBook(PlexaTools::UI::TabsControl* value) { _book = value; }
    // Per tab, by index: the item categories its page lists.
    void SetPageCategories(std::vector<std::vector<ItemCategory>> value) {
        _pageCategories = std::move(value);
    }
    void SetRewardControl(engine::CanvasGroup* value) { _rewardControl = value; }
    // Any of the four may be null; the tips text is the one OnLoaded also hides or shows.
    void SetRewardTexts(engine::Text* reward, engine::Text* tips, engine::Text* multiplier,
                        engine::Text* bigReward);
    void SetRewardedVideoButton(PlexaTools::UI::RewardedVideoPlexaButtonModule* value) {
        _rewardedVideoButton = value;
    }
    void SetButtonRoot(engine::Transform* value) { _buttonRoot = value; }
    void SetNextButton(PlexaTools::UI::PlexaButton* value) { _nextButton = value; }
    void SetNoThanksButton(PlexaTools::UI::PlexaButton* value) { _noThanksButton = value; }
    void SetCloseButton(PlexaTools::UI::PlexaButton* value) { _closeButton = value; }

protected:
    void OnLoaded(const Input& input) override;

private:
    void AnimateIn();
    // Returns the delay that the book's opening has to wait.
    float AnimateButtonsIn();
    void OnCloseClicked();
    void OnAdImpressionComplete(PlexaTools::UI::RewardedVideoPlexaButtonModule& sender,
                                bool watched);
    PlexaTools::UI::PlexaButton* RewardedButton() const;
    void StopButtonBounce();
    void KillScreenTweens();

    engine::Ref<engine::Image> _shade;
    engine::Ref<engine::Text> _title;
    engine::Ref<PlexaTools::UI::TabsControl> _book;
    // Matched to the tabs by index alone, so reordering the tabs means reordering this too.
    // Entries beyond the number of tabs are ignored.
    std::vector<std::vector<ItemCategory>> _pageCategories;
    engine::Ref<engine::CanvasGroup> _rewardControl;
    engine::Ref<engine::Text> _rewardValue;
    engine::Ref<engine::Text> _tipsValue;
    engine::Ref<engine::Text> _multiplier;
    engine::Ref<engine::Text> _bigRewardValue;
    // The bounce scales this transform, while the entrance and exit move the rewarded button
    // itself.
    engine::Ref<engine::Transform> _buttonRoot;
    engine::Ref<PlexaTools::UI::RewardedVideoPlexaButtonModule> _rewardedVideoButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _nextButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _noThanksButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _closeButton;

    // Run-time state
    int _reward = 0;
    int _bigReward = 0;
    // Set by OnLoaded and not cleared again; it lets the back key close the book without a
    // no-thanks button.
    bool _isViewMode = false;
    std::function<void()> _getReward;
    std::function<void(const BoughtItemOutput&)> _buyItem;
    // Holds the endless bounce while it runs and an empty sequence otherwise.
    engine::Sequence _buttonBounce;
};
