#pragma once

#include <string_view>

/// The game's one entry for level analytics: which level is open, its stage numbers, and the
/// item, wrong-order and tutorial events. A negative level number becomes the saved count of
/// completed common levels + 1.
class AnalyticsHelper {
public:
    static void TrackLevelStarted(int level, bool isVip);
    static void TrackLevelCompleted();
    static void TrackLevelFailed();

    static void TrackLevelStageStarted(std::string_view name);
    static void TrackLevelStageCompleted(bool resetSequence);
    static void TrackLevelStageFailed();

    static void TrackWrongOrder();
    static void TrackTutorialStep(std::string_view name);
    static void TrackItem(std::string_view itemId, std::string_view prefix);

    static void LogMessage(std::string_view message);

    // The open level and stage, -1 when none; whether the open level is a VIP extra level.
    static int Level();
    static int Stage();
    static bool IsVipLevel();
};
