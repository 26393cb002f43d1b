#pragma once

#include "engine/core/Log.h"

#include <functional>
#include <string>
#include <string_view>

namespace PlexaTools {

/// Level analytics over the publisher SDK: remembers which level is open and numbers its stages
/// 1, 2, 3..., so callers only say that a level or stage started, completed or failed. Calls
/// whose condition fails report nothing and log nothing. The game's static `AnalyticsHelper`
/// keeps one for the run and feeds it the count of completed common levels.
class LevelAnalytics {
public:
    static constexpr int None = -1;
    static constexpr std::string_view TutorialName = "main_funnel";

    // Asked only when a level starts with a negative number.
    explicit LevelAnalytics(std::function<int()> completedCommonLevels);

    // A negative level becomes completed common levels + 1. VIP levels are reported as extra
    // levels, without a number. Replaces an open level without reporting its end; the stage
    // numbering is left alone.
    void TrackLevelStarted(int level, bool isVip);
    // With a level open: ends the stage (numbering reset), then the level, with score 0.
    void TrackLevelCompleted();
    void TrackLevelFailed();

    // With a level open. Continues the numbering even while a stage is open; an empty name is
    // refused with one error line.
    void TrackLevelStageStarted(std::string_view name);
    // With a stage open. Without `resetSequence` the next stage continues the numbering.
    void TrackLevelStageCompleted(bool resetSequence);
    void TrackLevelStageFailed();

    // With a level and a stage open: "wrong_order" with the level and stage numbers.
    void TrackWrongOrder();
    // A step of the tutorial "main_funnel", reported by its name.
    void TrackTutorialStep(std::string_view name);
    // The item text is prefix + "_" + itemId, or itemId alone without a prefix.
    void TrackItem(std::string_view itemId, std::string_view prefix);

    // "[Analytics] " + message at information level, in debug builds only.
    static void LogMessage([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
        engine::Log::Info("[Analytics] " + std::string(message));
#endif
    }

    // State
    int Level() const {
        return _level;
    }
    int Stage() const {
        return _stage;
    }
    bool IsVipLevel() const {
        return _isVipLevel;
    }

private:
    std::function<int()> completedCommonLevels_;
    int _level = None;
    int _stage = None;
    bool _isVipLevel = false;
    // The SDK's stage reports carry the stage's name, so the open one is remembered.
    std::string stageName_;
};

}  // namespace PlexaTools
