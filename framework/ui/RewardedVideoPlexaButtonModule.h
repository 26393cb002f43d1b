#pragma once

#include "framework/ui/PlexaButtonModule.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace PlexaTools::UI {

/// Shows a rewarded advert on the button's click when one is available, and reports whether it
/// was watched. While enabled it polls the advert's availability every real second.
class RewardedVideoPlexaButtonModule : public PlexaButtonModule {
public:
    static constexpr float StatusUpdaterInterval = 1.0f;  // real seconds between checks

    engine::Event<RewardedVideoPlexaButtonModule&> AdsImpressionStarting;
    engine::Event<RewardedVideoPlexaButtonModule&, bool> AdImpressionComplete;

    bool IsAdsAvailable() const { return _isAdsAvailable; }
    const std::string& AdsPlacement() const { return _adsPlacement; }
    // A new placement restarts a running poll, so it is checked at once.
    void SetAdsPlacement(std::string value);

    void OnEnable() override;
    virtual void UpdateView();
    void OnDisable() override;
    virtual void OnButtonClicked();

    // Authored
    void SetAdsReadyView(engine::GameObject* value) { _adsReadyView = value; }
    void SetAdsLoadingView(engine::GameObject* value) { _adsLoadingView = value; }

protected:
    virtual void OnAdsImpressionStarting();
    virtual void OnAdImpressionComplete(bool watched);

    std::string_view TypeFullName() const override {
        return "PlexaTools.UI.RewardedVideoPlexaButtonModule";
    }

private:
    bool IsPolling() const { return _statusUpdater.IsRunning(); }
    void StartPoll();
    void StopPoll();
    engine::Routine Poll();
    void ClickHandler() { OnButtonClicked(); }

    engine::Ref<engine::GameObject> _adsReadyView;
    engine::Ref<engine::GameObject> _adsLoadingView;
    bool _isAdsAvailable = false;
    std::string _adsPlacement;

    // Run-time state
    engine::RoutineHandle _statusUpdater;
    engine::SubscriptionId clickSubscription_;
};

}  // namespace PlexaTools::UI
