#pragma once

namespace PlexaTools {

/// The switch for the game's touch input that the adverts facade turns off while an advert shows.
class IAdsHelperTouchManager {
public:
    virtual ~IAdsHelperTouchManager() = default;

    virtual bool IsTouchEnabled() const = 0;
    virtual void SetIsTouchEnabled(bool enabled) = 0;
};

}  // namespace PlexaTools
