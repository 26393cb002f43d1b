#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Secret.h"

namespace engine {

enum class RewardedOutcome { Watched, Skipped };
enum class Consent { Yes, No, Unknown };

/// What the publisher SDK stand-in is booted with, and the outcomes it plays out.
struct SdkSettings {
    Secret<std::string> appKey;
    // Relative paths are under the data folder; empty means none.
    std::string remoteConfigPath;
    std::string analyticsPath;
    // The stand-in's own lines below this level stay quiet (the analytics echo is a debug line);
    // warnings always show.
    LogLevel logLevel = LogLevel::Debug;
    double readyDelay = 0.5;  // real seconds
    double adDuration = 1.0;  // real seconds

    bool interstitialAvailable = true;
    bool rewardedAvailable = true;
    RewardedOutcome rewardedOutcome = RewardedOutcome::Watched;
    bool bannerAvailable = true;
    Consent consent = Consent::Unknown;
};

}  // namespace engine
