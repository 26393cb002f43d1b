/*
 * Runs a button that offers a rewarded advert, with a polling routine that keeps the availability
 * flag and the ready and loading views up to date. Enabling subscribes to the button's click and
 * starts the poll; disabling undoes both. A click stops the poll, announces the impression and
 * shows the advert, whose callback reports the result and resumes polling if the advert was not
 * watched. Both notifications go through virtual methods, so a subclass can extend them.
 */
#include "framework/ui/RewardedVideoPlexaButtonModule.h"

#include "framework/app/AdsHelper.h"
#include "framework/ui/PlexaButton.h"

#include "engine/core/GameObject.h"

namespace PlexaTools::UI {

void RewardedVideoPlexaButtonModule::SetAdsPlacement(std::string value) {
    if (value == _adsPlacement) {
        return;
    }
    _adsPlacement = std::move(value);
    if (IsPolling()) {
        StopPoll();
        StartPoll();
    }
}

void RewardedVideoPlexaButtonModule::OnEnable() {
    PlexaButtonModule::OnEnable();
    // An empty id means not subscribed, so enabling twice does not make one click count twice.
    if (PlexaButton* target = Button();
        target != nullptr && clickSubscription_ == engine::SubscriptionId{}) {
        clickSubscription_ =
            target->onClick.Subscribe(*this, &RewardedVideoPlexaButtonModule::ClickHandler);
    }
    if (!IsPolling()) {
        StartPoll();
    }
    // The poll redraws only on a change, so the views are set here once to match the current flag.
    UpdateView();
}

void RewardedVideoPlexaButtonModule::OnDisable() {
    if (PlexaButton* target = Button()) {
        target->onClick.Unsubscribe(clickSubscription_);
    }
    // Cleared even when the button is gone, because OnEnable subscribes again only if the id is
    // empty.
    clickSubscription_ = {};
    StopPoll();
    PlexaButtonModule::OnDisable();
}

void RewardedVideoPlexaButtonModule::UpdateView() {
    if (engine::GameObject* ready = _adsReadyView.get()) {
        ready->SetActive(_isAdsAvailable);
    }
    if (engine::GameObject* loading = _adsLoadingView.get()) {
        loading->SetActive(!_isAdsAvailable);
    }
}

void RewardedVideoPlexaButtonModule::OnButtonClicked() {
    if (!_isAdsAvailable) {
        return;
    }
    StopPoll();
    OnAdsImpressionStarting();
    // The callback may arrive after this module is destroyed, so it holds a reference it can test
    // instead of a bare this.
    const engine::Ref<RewardedVideoPlexaButtonModule> self(this);
    AdsHelper::ShowRewardedVideo(_adsPlacement, [self](bool watched) {
        RewardedVideoPlexaButtonModule* module = self.get();
        if (module == nullptr) {
            return;
        }
        // A disabled module's poll stays off until it is enabled again.
        if (!watched && module->isActiveAndEnabled()) {
            module->StartPoll();
        }
        module->OnAdImpressionComplete(watched);
    });
}

void RewardedVideoPlexaButtonModule::OnAdsImpressionStarting() {
    AdsImpressionStarting.Raise(*this);
}

void RewardedVideoPlexaButtonModule::OnAdImpressionComplete(bool watched) {
    AdImpressionComplete.Raise(*this, watched);
}

void RewardedVideoPlexaButtonModule::StartPoll() {
    _statusUpdater = StartRoutine(Poll());
}

void RewardedVideoPlexaButtonModule::StopPoll() {
    if (IsPolling()) {
        StopRoutine(_statusUpdater);
    }
    _statusUpdater = {};
}

engine::Routine RewardedVideoPlexaButtonModule::Poll() {
    while (true) {
        const bool wasAvailable = _isAdsAvailable;
        _isAdsAvailable = AdsHelper::IsRewardedVideoAvailable(_adsPlacement);
        if (wasAvailable != _isAdsAvailable) {
            UpdateView();
        }
        co_await engine::RealSeconds(StatusUpdaterInterval);
    }
}

}  // namespace PlexaTools::UI
