#pragma once

#include "game/ui/VipBackground.h"

#include "framework/ui/PlexaButton.h"
#include "framework/ui/RewardedVideoPlexaButtonModule.h"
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
#include <string>
#include <string_view>

/// What the game controller hands the start screen before each order (`StartScreen::Input`).
struct StartScreenInput {
    int Day = 0;             // the saved day; the label shows Day + 1
    std::string ButtonText;  // empty: the default text
    bool IsVip = false;
    bool OfferRewardedVideo = false;
    bool ShowStoreButton = true;
    bool ShowMetagameButton = true;
    std::function<void()> VipSkipped;
    std::function<void()> StartClicked;
    std::function<void()> StoreClicked;
    std::function<void()> MetagameClicked;
};

class StartScreen;

template <>
struct engine::TypeName<StartScreen> {
    static constexpr std::string_view Short = "StartScreen";
    static constexpr std::string_view Full = "StartScreen";
};

/// The screen before every customer's order: the day number and a start button, or for a VIP
/// order the advert offer with a decline button; side buttons open the items book and the map.
/// Everything it decides goes out through the actions of its input.
class StartScreen
    : public PlexaTools::UI::UiScreen<StartScreen, StartScreenInput, PlexaTools::UI::Nothing> {
public:
    using Input = StartScreenInput;
    using Result = std::optional<PlexaTools::UI::Nothing>;

    static constexpr const char* AdsPlacement = "ad_rewarded_vip_level";
    // Localised words; the label adds the day number after a blank.
    static constexpr const char* DayKey = "day";
    static constexpr const char* StartKey = "start";
    static constexpr const char* VipText = "VIP";

    static constexpr float InDuration = 0.6f;
    static constexpr engine::Ease InEase = engine::Ease::OutBack;
    static constexpr float OutDuration = 0.3f;
    static constexpr engine::Ease OutEase = engine::Ease::InSine;
    static constexpr float Shift = 150.0f;  // UI units
    static constexpr float BannerLift = 100.0f;
    static constexpr float NoButtonWait = 2.0f;  // seconds before the decline button fades in

    // Refills the open screen in place; a new order reuses the screen.
    void UpdateViewWith(const Input& input);
    void Close(Result result) override;

    void OnDestroy() override;

    // State
    bool IsClosing() const { return _isClosing; }
    bool IsLevelStarting() const { return _isLevelStarting; }
    bool IsVip() const { return _isVip; }
    VipBackground* ShownVipBackground() const { return _vipBackground.get(); }

    // Authored
    void SetVipBackgroundAsset(VipBackground* value) { _vipBackgroundAsset = value; }
    void SetStartButtonsRoot(engine::Transform* value) { _startButtonsRoot = value; }
    void SetStartButton(PlexaTools::UI::PlexaButton* button, engine::Image* side,
                        engine::Image* top, engine::Text* text);
    void SetRewardedVideoModule(PlexaTools::UI::RewardedVideoPlexaButtonModule* module,
                                engine::Image* side, engine::Image* top, engine::Text* text);
    void SetNoButton(PlexaTools::UI::PlexaButton* value) { _noButton = value; }
    void SetStoreButton(PlexaTools::UI::PlexaButton* value) { _storeButton = value; }
    void SetMetagameButton(PlexaTools::UI::PlexaButton* value) { _metagameButton = value; }
    void SetLevelGroup(engine::CanvasGroup* value) { _levelGroup = value; }
    void SetLevelText(engine::Text* value) { _levelText = value; }

protected:
    void OnLoaded(const Input& input) override;

private:
    // Views
    void AnimateIn();
    void ShowGeneralView(float delay);
    void ShowRewardedVideoOfferView(float delay);
    void StopButtonBounce();
    void EnsureVipBackground();

    // Buttons
    void OnStartButtonClick();
    void OnNoButtonClick();
    void OnStoreButtonClick();
    void OnMetagameButtonClick();
    void OnRewardedVideoComplete(PlexaTools::UI::RewardedVideoPlexaButtonModule& sender,
                                 bool isWatched);
    void StartVipLevel();

    PlexaTools::UI::PlexaButton* RewardedVideoButton() const;
    void KillScreenTweens();

    engine::Ref<VipBackground> _vipBackgroundAsset;
    engine::Ref<engine::Transform> _startButtonsRoot;
    engine::Ref<PlexaTools::UI::PlexaButton> _startButton;
    engine::Ref<engine::Image> _startButtonSide;
    engine::Ref<engine::Image> _startButtonTop;
    engine::Ref<engine::Text> _startButtonText;
    engine::Ref<PlexaTools::UI::RewardedVideoPlexaButtonModule> _rewardedVideoModule;
    engine::Ref<engine::Image> _rewardedVideoButtonSide;
    engine::Ref<engine::Image> _rewardedVideoButtonTop;
    engine::Ref<engine::Text> _rewardedVideoText;
    engine::Ref<PlexaTools::UI::PlexaButton> _noButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _storeButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _metagameButton;
    engine::Ref<engine::CanvasGroup> _levelGroup;
    engine::Ref<engine::Text> _levelText;

    // Run-time state
    bool _isClosing = false;
    bool _isLevelStarting = false;
    bool _isVip = false;
    bool _showStoreButton = true;
    bool _showMetagameButton = true;
    std::function<void()> _vipSkipped;
    std::function<void()> _startClicked;
    std::function<void()> _storeClicked;
    std::function<void()> _metagameClicked;
    engine::Ref<VipBackground> _vipBackground;
    engine::Sequence _rewardedVideoBounce;
};
