#pragma once

#include "framework/app/IAdsHelperRewardedVideoFilter.h"

/// Rewarded adverts always, unless the developer panel has switched adverts off.
class AdsHelperRewardedVideoFilter : public PlexaTools::IAdsHelperRewardedVideoFilter {
public:
    bool IsRewardedVideoAllowed(std::string_view placement) const override;
};
