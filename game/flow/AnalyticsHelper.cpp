/*
 * Forwards level, stage and item events to one LevelAnalytics object shared by all callers. The
 * first call that needs the object creates it, and engine shutdown destroys it, so the open level
 * and stage last from one call to the next.
 */
#include "game/flow/AnalyticsHelper.h"

#include "game/flow/GameSaveData.h"

#include "engine/core/Engine.h"
#include "framework/app/LevelAnalytics.h"

#include <memory>

namespace {

// Returns a reference to the pointer itself, so that Analytics can fill it and the shutdown
// handler can empty it.
std::unique_ptr<PlexaTools::LevelAnalytics>& Current() {
    static std::unique_ptr<PlexaTools::LevelAnalytics> analytics;
    return analytics;
}

// One per engine lifetime, so a new run starts with no level open.
PlexaTools::LevelAnalytics& Analytics() {
    std::unique_ptr<PlexaTools::LevelAnalytics>& analytics = Current();
    if (analytics == nullptr) {
        // The save is read each time the function is called, so the count is not frozen at
        // creation.
        analytics = std::make_unique<PlexaTools::LevelAnalytics>(
            [] { return GameSaveData::Instance().CompletedCommonLevels(); });
        // Registered once per object created; resetting an already empty pointer does nothing.
        engine::Engine::OnShutdown([] { Current().reset(); });
    }
    return *analytics;
}

}  // namespace

void AnalyticsHelper::TrackLevelStarted(int level, bool isVip) {
    Analytics().TrackLevelStarted(level, isVip);
}

void AnalyticsHelper::TrackLevelCompleted() {
    Analytics().TrackLevelCompleted();
}

void AnalyticsHelper::TrackLevelFailed() {
    Analytics().TrackLevelFailed();
}

void AnalyticsHelper::TrackLevelStageStarted(std::string_view name) {
    Analytics().TrackLevelStageStarted(name);
}

void AnalyticsHelper::TrackLevelStageCompleted(bool resetSequence) {
    Analytics().TrackLevelStageCompleted(resetSequence);
}

void AnalyticsHelper::TrackLevelStageFailed() {
    Analytics().TrackLevelStageFailed();
}

void AnalyticsHelper::TrackWrongOrder() {
    Analytics().TrackWrongOrder();
}

void AnalyticsHelper::TrackTutorialStep(std::string_view name) {
    Analytics().TrackTutorialStep(name);
}

void AnalyticsHelper::TrackItem(std::string_view itemId, std::string_view prefix) {
    Analytics().TrackItem(itemId, prefix);
}

// Uses a static function, so logging alone does not create the shared object.
void AnalyticsHelper::LogMessage(std::string_view message) {
    PlexaTools::LevelAnalytics::LogMessage(message);
}

int AnalyticsHelper::Level() {
    return Analytics().Level();
}

int AnalyticsHelper::Stage() {
    return Analytics().Stage();
}

bool AnalyticsHelper::IsVipLevel() {
    return Analytics().IsVipLevel();
}
