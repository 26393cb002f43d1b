#pragma once

#include "framework/ui/PlexaButton.h"
#include "framework/ui/RewardedVideoPlexaButtonModule.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <functional>

/// The reward panel of a level result: the money earned with tips, and either a next button or
/// an advert that multiplies the money, with a no-thanks button that fades in later.
class RewardControl : public engine::Behaviour {
public:
    /// The level's money reward and how to pay it.
    struct Input {
        bool OfferRewardedVideo = false;
        int MoneyReward = 0;
        int Tips = 0;  // 0 or less hides the tips text
        int Multiplier = 1;
        // Pays the base reward; the argument is the delay in seconds before the coins fly.
        std::function<void(float)> GetBaseReward;
        // Pays the extra reward after a watched advert.
        std::function<void()> GetExtraReward;
    };

    static constexpr const char* AdsPlacement = "ad_rewarded_result_xmoney";
    static constexpr float Duration = 0.6f;
    static constexpr engine::Ease ShowEase = engine::Ease::OutBack;
    static constexpr engine::Ease HideEase = engine::Ease::InBack;
    static constexpr float Shift = 150.0f;  // UI units
    static constexpr engine::Vector3 ShiftBottom{0.0f, -Shift, 0.0f};
    static constexpr float NoThanksWait = 3.0f;  // seconds after the advert button
    static constexpr float CompleteAfterAdvert = 0.7f;

    void Init(const Input& input);
    void AnimateIn(float delay);
    // The delay at which its last hide starts.
    float AnimateOut(float delay);
    void HideImmediate();

    engine::Vector3 RewardTextPosition() const;
    bool IsInteractable() const;
    void SetIsInteractable(bool value);

    // Raised by the next and no-thanks buttons, and after a watched advert; once per Init.
    engine::Event<> InteractionCompleted;
    // One handler: a new Init replaces it.
    std::function<void(float)> GetBaseReward;
    engine::Event<> GetExtraReward;

    // State
    int Reward() const { return _reward; }
    int BigReward() const { return _bigReward; }
    bool IsRewardVideoState() const { return _isRewardVideoState; }

    void OnDestroy() override;

    // Authored
    void SetRootPanel(engine::CanvasGroup* value) { _rootPanel = value; }
    void SetRewardPanel(engine::CanvasGroup* value) { _rewardPanel = value; }
    void SetTexts(engine::Text* reward, engine::Text* tips, engine::Text* multiplier,
                  engine::Text* bigReward);
    void SetRewardedVideoButtonRoot(engine::Transform* value) { _rewardedVideoButtonRoot = value; }
    void SetRewardedVideoButton(PlexaTools::UI::RewardedVideoPlexaButtonModule* value) {
        _rewardedVideoButton = value;
    }
    void SetNextButton(PlexaTools::UI::PlexaButton* value) { _nextButton = value; }
    void SetNoThanksButton(PlexaTools::UI::PlexaButton* value) { _noThanksButton = value; }

private:
    void OnNextClick();
    // False when a choice was already taken; otherwise takes it and locks every button.
    bool TakeChoice();
    void OnAdImpressionComplete(PlexaTools::UI::RewardedVideoPlexaButtonModule& sender,
                                bool watched);
    PlexaTools::UI::PlexaButton* AdvertButton() const;
    void KillBounce();
    void BindButtons();

    engine::Ref<engine::CanvasGroup> _rootPanel;
    engine::Ref<engine::CanvasGroup> _rewardPanel;
    engine::Ref<engine::Text> _rewardValue;
    engine::Ref<engine::Text> _tipsValue;
    engine::Ref<engine::Text> _multiplier;
    engine::Ref<engine::Text> _bigRewardValue;
    engine::Ref<engine::Transform> _rewardedVideoButtonRoot;
    engine::Ref<PlexaTools::UI::RewardedVideoPlexaButtonModule> _rewardedVideoButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _nextButton;
    engine::Ref<PlexaTools::UI::PlexaButton> _noThanksButton;

    // Run-time state
    int _reward = 0;
    int _bigReward = 0;
    bool _isRewardVideoState = false;
    // MoneyReward + Tips: what the base payment pays.
    int basePayment_ = 0;
    // The panel takes one choice (next, no thanks or a watched advert); later taps do nothing.
    bool choiceTaken_ = false;
    bool buttonsBound_ = false;
    engine::Sequence bounce_;
};
