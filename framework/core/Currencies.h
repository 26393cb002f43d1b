#pragma once

namespace PlexaTools {

/// Currency numbers of the currency record; the game has one, its money.
enum class Currencies {
    Bucks = 0,
};

}  // namespace PlexaTools
