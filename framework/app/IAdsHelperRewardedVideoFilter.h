#pragma once

#include <string_view>

namespace PlexaTools {

/// The game's say on whether an available rewarded advert may show.
class IAdsHelperRewardedVideoFilter {
public:
    virtual ~IAdsHelperRewardedVideoFilter() = default;

    virtual bool IsRewardedVideoAllowed(std::string_view placement) const = 0;
};

}  // namespace PlexaTools
