/*
 * Declares the level-result screen, its input record and the timings its animations share. The
 * caller fills the input; OnLoaded applies it, AnimateIn plays the entrance and OnGiftFilled
 * finishes it. The setters supply the scene controls and have to run before loading, because
 * OnLoaded reads them once to set up state and subscriptions.
 */
#pragma once

#include "game/ui/Announcer.h"
#include "game/ui/OrdersCategoryGiftControl.h"
#include "game/ui/RewardControl.h"

#include "game/shared/OrdersCategory.h"

#include "framework/ui/UiScreen.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string_view>

/// What the game controller hands the unlock screen (`UnlockOrdersCategoryScreen::Input`).
struct UnlockOrdersCategoryScreenInput {
    bool ShowProgress = false;  // a locked orders category remains
    ::OrdersCategory OrdersCategory = ::OrdersCategory::Burger;
    // A fraction of the gift, where 1 is full. The screen adds ProgressIncrease to it to get the
    // animation's target.
    float Progress = 0.0f;  // before this level
    float ProgressIncrease = 0.0f;
    std::optional<RewardControl::Input> Reward;  // none hides the panel
};

class UnlockOrdersCategoryScreen;

// The specialisation has to be declared before anything instantiates engine::TypeName for this
// class, hence the forward declaration above it.
template <>
struct engine::TypeName<UnlockOrdersCategoryScreen> {
    static constexpr std::string_view Short = "UnlockOrdersCategoryScreen";
    static constexpr std::string_view Full = "UnlockOrdersCategoryScreen";
};

/// The level result: the next locked category's gift filling by this level's share (or endless
/// praise when none is left), above the reward panel.
class UnlockOrdersCategoryScreen
    : public PlexaTools::UI::UiScreen<UnlockOrdersCategoryScreen, UnlockOrdersCategoryScreenInput,
                                      PlexaTools::UI::Nothing> {
public:
    using Input = UnlockOrdersCategoryScreenInput;
    using Result = std::optional<PlexaTools::UI::Nothing>;

    // Shared by the titles and the backdrop; the gift's scaling uses its own 0.4 seconds.
    static constexpr float Duration = 0.6f;
    static constexpr engine::Ease ShowEase = engine::Ease::OutBack;
    static constexpr engine::Ease HideEase = engine::Ease::InBack;
    static constexpr engine::Ease FadeInEase = engine::Ease::OutQuad;
    static constexpr engine::Ease FadeOutEase = engine::Ease::InQuad;
    static constexpr float Shift = 150.0f;  // UI units
    static constexpr engine::Vector3 ShiftTop{0.0f, Shift, 0.0f};
    // Added to the reward panel's y when the settings report a banner.
    static constexpr float BannerLift = 100.0f;

    void Close(Result result) override;
    void OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) override;
    engine::Vector3 GetRewardControlPosition() const;

    // The target after this level, not the value currently drawn. It can pass 1, as with 0.9 + 0.3
    // = 1.2.
    float GiftProgress() const { return _giftProgress; }
    // A missing root group counts as inactive, which also makes the back button be suppressed.
    bool IsInputActive() const { return _rootGroup && _rootGroup->interactable(); }

    // Authored
    void SetBack(engine::CanvasGroup* value) { _back = value; }
    void SetTitles(engine::Text* itemTitle, engine::Text* percentText);
    void SetGiftControl(OrdersCategoryGiftControl* value) { _giftControl = value; }
    void SetAnnouncer(Announcer* value) { _announcer = value; }
    void SetRewardControl(RewardControl* value) { _rewardControl = value; }

protected:
    void OnLoaded(const Input& input) override;

private:
    // Reads _giftProgress, so OnLoaded has to store the sum before calling it.
    void AnimateIn(const Input& input);
    // Called by the gift's animation, or directly when there is no gift.
    void OnGiftFilled();

    // Each of these references may be empty; the code tests them on use and skips the part that is
    // missing.
    engine::Ref<engine::CanvasGroup> _back;
    engine::Ref<engine::Text> _itemTitle;
    engine::Ref<engine::Text> _percentText;
    engine::Ref<OrdersCategoryGiftControl> _giftControl;
    engine::Ref<Announcer> _announcer;
    engine::Ref<RewardControl> _rewardControl;

    // Run-time state
    float _giftProgress = 0.0f;
};
