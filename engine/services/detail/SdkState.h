#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/SdkSettings.h"
#include "engine/services/detail/AnalyticsLog.h"

#include "engine/core/Log.h"

namespace engine::detail {

// Real-clock sums of frame deltas drift by far less than this.
inline constexpr double TimeSlack = 1e-9;

/// An advert end waiting for its frame.
struct PendingAdvertEnd {
    std::function<void()> report;
    int queuedFrame = 0;   // never delivered in the frame it was queued
    double endTime = 0.0;  // real seconds
    bool playing = false;  // the advert that blocks others until it ends
};

/// Everything the SDK stand-in holds for one engine run.
struct SdkState {
    bool initCalled = false;
    bool ready = false;
    double initTime = 0.0;
    int initFrame = 0;
    SdkSettings settings;
    std::string remoteConfig;
    bool bannerRequested = false;
    bool advertPlaying = false;
    std::vector<PendingAdvertEnd> advertEnds;
    AnalyticsLog analytics;
};

// For reads.
SdkState& CurrentSdk();
// For calls that change state or expect reports: the frame system is in place afterwards.
SdkState& LiveSdk();

// Lines of the stand-in's own below the set level stay quiet.
void SdkSay(LogLevel level, std::string_view text);
// A relative path is under the data folder; empty stays empty.
std::filesystem::path ResolveDataFile(const std::string& path);

// Frame-loop side of the adverts.
void DeliverAdvertEnds(SdkState& state);

}  // namespace engine::detail
