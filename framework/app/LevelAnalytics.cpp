/*
 * Turns level and stage calls into SDK reports, using a small state: the open level, whether it is
 * VIP, and the current stage number, where a negative number means none. A level has to be started
 * before its stages are accepted. Ending the level reports the stage first, then the level, and
 * clears both.
 */
#include "framework/app/LevelAnalytics.h"

#include "engine/services/Sdk.h"

#include <string>
#include <utility>

namespace PlexaTools {

LevelAnalytics::LevelAnalytics(std::function<int()> completedCommonLevels)
    : completedCommonLevels_(std::move(completedCommonLevels)) {}

void LevelAnalytics::TrackLevelStarted(int level, bool isVip) {
    if (level < 0) {
        // With 12 completed levels this gives 13; without a callback the count is taken as 0,
        // giving level 1.
        level = (completedCommonLevels_ ? completedCommonLevels_() : 0) + 1;
    }
    _level = level;
    _isVipLevel = isVip;
    if (isVip) {
        engine::Sdk::ExtraLevelStart();
    } else {
        engine::Sdk::LevelStart(level);
    }
}

void LevelAnalytics::TrackLevelCompleted() {
    if (_level < 0) {
        return;
    }
    // Comes first so that the SDK sees the stage end inside its level. It does nothing when no
    // stage is open, and true makes the next level number its stages from 1.
    TrackLevelStageCompleted(true);
    if (_isVipLevel) {
        engine::Sdk::ExtraLevelComplete(0);
    } else {
        engine::Sdk::LevelComplete(_level, 0);
    }
    // Clearing the level makes a repeated end call return at the guard instead of reporting twice.
    _level = None;
    _isVipLevel = false;
}

void LevelAnalytics::TrackLevelFailed() {
    if (_level < 0) {
        return;
    }
    TrackLevelStageFailed();
    if (_isVipLevel) {
        engine::Sdk::ExtraLevelFail(0);
    } else {
        engine::Sdk::LevelFail(_level, 0);
    }
    _level = None;
    _isVipLevel = false;
}

void LevelAnalytics::TrackLevelStageStarted(std::string_view name) {
    if (_level < 0) {
        return;
    }
    if (name.empty()) {
        engine::Log::Error("Trying to log level chunk start without NAME!");
        return;
    }
    // The first stage after a reset gets 1, the following ones 2, 3 and so on.
    _stage = _stage < 0 ? 1 : _stage + 1;
    stageName_ = std::string(name);
    engine::Sdk::StageStart(stageName_, _stage);
}

void LevelAnalytics::TrackLevelStageCompleted(bool resetSequence) {
    if (_stage < 0) {
        return;
    }
    engine::Sdk::StageComplete(stageName_, _stage);
    if (resetSequence) {
        _stage = None;
    }
}

void LevelAnalytics::TrackLevelStageFailed() {
    if (_stage < 0) {
        return;
    }
    engine::Sdk::StageFail(stageName_, _stage);
    // A failure always resets the numbering, so the next stage started is 1 again.
    _stage = None;
}

void LevelAnalytics::TrackWrongOrder() {
    if (_level < 0 || _stage < 0) {
        return;
    }
    engine::Sdk::CustomEvent("wrong_order", _level, _stage);
}

void LevelAnalytics::TrackTutorialStep(std::string_view name) {
    engine::Sdk::TutorialStep(TutorialName, name);
}

void LevelAnalytics::TrackItem(std::string_view itemId, std::string_view prefix) {
    // "hat" with prefix "shop" becomes "shop_hat".
    const std::string item =
        prefix.empty() ? std::string(itemId) : std::string(prefix) + "_" + std::string(itemId);
    engine::Sdk::ItemEvent(item, "", 0, "");
}

}  // namespace PlexaTools
