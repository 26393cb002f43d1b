#pragma once

#include <string>

namespace engine {
class Sprite;
}

namespace PlexaTools {

/// What the HUD shows of a currency: its display name and icon.
class ICurrency {
public:
    virtual ~ICurrency() = default;

    virtual const std::string& Name() const = 0;
    // Null when the icon is not authored or its sprite is missing.
    virtual engine::Sprite* Icon() const = 0;
};

}  // namespace PlexaTools
