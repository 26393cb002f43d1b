#pragma once

#include <string_view>

namespace PlexaTools {

/// The game's say on whether an available interstitial may show.
class IAdsHelperInterstitialFilter {
public:
    virtual ~IAdsHelperInterstitialFilter() = default;

    virtual bool IsInterstitialAllowed(std::string_view placement) const = 0;
};

}  // namespace PlexaTools
