#pragma once

namespace PlexaTools {

/// Whether the banner advert is switched on, as the game's settings say. The camera's banner
/// shift reads game settings, so it lives with the game; the settings answer through this.
class IBannerState {
public:
    virtual ~IBannerState() = default;

    virtual bool IsBannerEnabled() const = 0;
};

}  // namespace PlexaTools
