#pragma once

namespace PlexaTools {

/// The game's say on whether the banner may show.
class IAdsHelperBannerFilter {
public:
    virtual ~IAdsHelperBannerFilter() = default;

    virtual bool IsBannerAllowed() const = 0;
};

}  // namespace PlexaTools
