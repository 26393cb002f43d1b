#pragma once

#include "framework/app/IAdsHelperBannerFilter.h"
#include "framework/app/IAdsHelperInterstitialFilter.h"
#include "framework/app/IAdsHelperRewardedVideoFilter.h"
#include "framework/app/IAdsHelperTouchManager.h"

#include <functional>
#include <memory>
#include <string_view>

namespace PlexaTools {

/// The game's only way to adverts. Every show call ends in its callback: at once when nothing is
/// shown, otherwise when the SDK reports the end. Touch input is off while an advert is on screen
/// and goes back to what it was before. Installed filters decide whether an available advert may
/// show; a missing filter allows everything.
class AdsHelper {
public:
    // The installed manager and filters: all unset at the start of each engine run, and owned here
    // once set.
    static IAdsHelperTouchManager* TouchManager();
    static void SetTouchManager(std::unique_ptr<IAdsHelperTouchManager> manager);
    static IAdsHelperInterstitialFilter* InterstitialFilter();
    static void SetInterstitialFilter(std::unique_ptr<IAdsHelperInterstitialFilter> filter);
    static IAdsHelperRewardedVideoFilter* RewardedVideoFilter();
    static void SetRewardedVideoFilter(std::unique_ptr<IAdsHelperRewardedVideoFilter> filter);
    static IAdsHelperBannerFilter* BannerFilter();
    static void SetBannerFilter(std::unique_ptr<IAdsHelperBannerFilter> filter);

    // Through the touch manager; without one touch counts as on and is never switched.
    static bool IsTouchActive();
    static void SetIsTouchActive(bool active);

    // False for an empty placement.
    static bool IsInterstitialAvailable(std::string_view placement);
    static bool IsRewardedVideoAvailable(std::string_view placement);

    // The filter is asked only when an advert is available. `callback` may be empty.
    static void ShowInterstitial(std::string_view placement, std::function<void()> callback);
    // `callback(watched)`: false whenever nothing was shown or the advert was skipped.
    static void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> callback);

    // Neither touches the input.
    static void ShowBanner();
    static void HideBanner();

    // Nothing for an empty placement.
    static void TrackRewardedVideoOffer(std::string_view placement);
};

}  // namespace PlexaTools
