/*
 * Puts the game's rules between a show call and the SDK. Interstitials and rewarded videos pass
 * the placement, availability and filter checks in that order, and then go to the SDK with a
 * callback wrapped by BlockTouchUntilEnd, which switches touch off and later restores it. The
 * manager and filters sit in one static record, read through State and changed through Writable,
 * which also arranges their reset at shutdown.
 */
#include "framework/app/AdsHelper.h"

#include "engine/core/Engine.h"
#include "engine/services/Sdk.h"

#include <utility>

namespace PlexaTools {
namespace {

struct Installed {
    std::unique_ptr<IAdsHelperTouchManager> touchManager;
    std::unique_ptr<IAdsHelperInterstitialFilter> interstitialFilter;
    std::unique_ptr<IAdsHelperRewardedVideoFilter> rewardedVideoFilter;
    std::unique_ptr<IAdsHelperBannerFilter> bannerFilter;
};

// Raised by the first setter of a run and lowered by the reset, so several setters register one
// shutdown handler and the next run registers its own.
bool facadeHooked = false;  // the reset is due at this engine run's shutdown

// A function-local static is made on first use, so it is ready however early a setter or getter is
// called.
Installed& State() {
    static Installed installed;
    return installed;
}

// The manager and filters refer to scene objects of this run, so they go when the engine shuts
// down.
Installed& Writable() {
    if (!facadeHooked) {
        facadeHooked = true;
        engine::Engine::OnShutdown([] {
            State() = Installed{};
            facadeHooked = false;
        });
    }
    return State();
}

// Turns touch off for the advert and hands back the report that restores it, then calls back.
template <class... Args>
std::function<void(Args...)> BlockTouchUntilEnd(std::function<void(Args...)> callback) {
    // Must be read before the switch-off below, or it would record false each time. If the game
    // had already blocked touch, this is false and the end report sets false again; without a
    // manager it is true and both switches do nothing.
    const bool wasActive = AdsHelper::IsTouchActive();
    AdsHelper::SetIsTouchActive(false);
    return [wasActive, callback = std::move(callback)](Args... args) {
        // Restored to the state before the advert, so input the game had blocked stays blocked.
        AdsHelper::SetIsTouchActive(wasActive);
        // Called only after touch is restored. A callback that shows another advert then records
        // the restored state; called earlier, it would record false, and touch would stay off
        // after the second advert.
        if (callback) {
            callback(args...);
        }
    };
}

}  // namespace

IAdsHelperTouchManager* AdsHelper::TouchManager() {
    return State().touchManager.get();
}

// Installing a manager destroys the previous one, so a pointer from TouchManager() must not be
// kept across this call. Null removes the manager. An advert already showing restores touch
// through whichever manager is installed when it ends.
void AdsHelper::SetTouchManager(std::unique_ptr<IAdsHelperTouchManager> manager) {
    Writable().touchManager = std::move(manager);
}

IAdsHelperInterstitialFilter* AdsHelper::InterstitialFilter() {
    return State().interstitialFilter.get();
}

void AdsHelper::SetInterstitialFilter(std::unique_ptr<IAdsHelperInterstitialFilter> filter) {
    Writable().interstitialFilter = std::move(filter);
}

IAdsHelperRewardedVideoFilter* AdsHelper::RewardedVideoFilter() {
    return State().rewardedVideoFilter.get();
}

void AdsHelper::SetRewardedVideoFilter(std::unique_ptr<IAdsHelperRewardedVideoFilter> filter) {
    Writable().rewardedVideoFilter = std::move(filter);
}

IAdsHelperBannerFilter* AdsHelper::BannerFilter() {
    return State().bannerFilter.get();
}

void AdsHelper::SetBannerFilter(std::unique_ptr<IAdsHelperBannerFilter> filter) {
    Writable().bannerFilter = std::move(filter);
}

bool AdsHelper::IsTouchActive() {
    const IAdsHelperTouchManager* manager = TouchManager();
    return manager == nullptr || manager->IsTouchEnabled();
}

void AdsHelper::SetIsTouchActive(bool active) {
    if (IAdsHelperTouchManager* manager = TouchManager()) {
        manager->SetIsTouchEnabled(active);
    }
}

bool AdsHelper::IsInterstitialAvailable(std::string_view placement) {
    return !placement.empty() && engine::Sdk::IsInterstitialAvailable(placement);
}

bool AdsHelper::IsRewardedVideoAvailable(std::string_view placement) {
    return !placement.empty() && engine::Sdk::IsRewardedAvailable(placement);
}

void AdsHelper::ShowInterstitial(std::string_view placement, std::function<void()> callback) {
    const IAdsHelperInterstitialFilter* filter = InterstitialFilter();
    // The filter comes last, so it is not asked about an advert that could not show anyway. A
    // refusal leaves touch alone and runs the callback before this method returns, so callers must
    // be ready for it at once.
    if (!IsInterstitialAvailable(placement) ||
        (filter != nullptr && !filter->IsInterstitialAllowed(placement))) {
        if (callback) {
            callback();
        }
        return;
    }
    // Should the advert have gone meanwhile, the SDK still reports its end, a frame later.
    engine::Sdk::ShowInterstitial(placement, BlockTouchUntilEnd(std::move(callback)));
}

void AdsHelper::ShowRewardedVideo(std::string_view placement, std::function<void(bool)> callback) {
    const IAdsHelperRewardedVideoFilter* filter = RewardedVideoFilter();
    if (!IsRewardedVideoAvailable(placement) ||
        (filter != nullptr && !filter->IsRewardedVideoAllowed(placement))) {
        if (callback) {
            // Nothing was watched, so the caller hears false, here too before this method returns.
            callback(false);
        }
        return;
    }
    // The wrapper's argument is the SDK's bool here, handed on unchanged to the callback after
    // touch is back.
    engine::Sdk::ShowRewarded(placement, BlockTouchUntilEnd(std::move(callback)));
}

void AdsHelper::ShowBanner() {
    const IAdsHelperBannerFilter* filter = BannerFilter();
    // Only showing asks the filter. HideBanner does not, so a banner can be taken down even when
    // the filter has since begun to refuse.
    if (filter == nullptr || filter->IsBannerAllowed()) {
        engine::Sdk::ShowBanner();
    }
}

void AdsHelper::HideBanner() {
    engine::Sdk::HideBanner();
}

void AdsHelper::TrackRewardedVideoOffer(std::string_view placement) {
    if (!placement.empty()) {
        engine::Sdk::TrackRewardedOffer(placement);
    }
}

}  // namespace PlexaTools
