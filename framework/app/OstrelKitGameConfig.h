#pragma once

#include <string>

/// The game's part of the publisher SDK's remote configuration.
struct OstrelKitGameConfig {
    // One JSON object whose keys name members of the game's tuning asset; empty when the SDK
    // delivered none.
    std::string RemoteConfigJson;

    // What the SDK holds now: nothing until it reports itself ready.
    static OstrelKitGameConfig Current();
};
