#pragma once

#include "framework/app/IAdsHelperInterstitialFilter.h"

/// Interstitials only from the level at which the rate-us prompt is offered, and never while the
/// developer panel has switched adverts off.
class AdsHelperInterstitialFilter : public PlexaTools::IAdsHelperInterstitialFilter {
public:
    bool IsInterstitialAllowed(std::string_view placement) const override;
};
