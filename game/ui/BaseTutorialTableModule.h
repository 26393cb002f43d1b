#pragma once

#include "game/items/TutorialTableModule.h"

#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include <functional>

/// The tap and drag hints' common scheduling: once the level is in progress and a short pause
/// has passed, point from the first item the first unfinished box wants to that box.
class BaseTutorialTableModule : public TutorialTableModule {
public:
    // Added to an item's world position for the hand.
    static constexpr engine::Vector3 Offset{-0.3f, 0.0f, 0.0f};
    // Scaled seconds between the level being in progress and the hint's targets being read.
    static constexpr float ScheduleDelay = 0.3f;

    explicit BaseTutorialTableModule(TableWithTutorial& table);

    // Runs on the table's object, so it ends with it. A new call replaces a pending one.
    void ScheduleTutorial() override;

    // Where the wait reads whether a level is in progress; empty means the game controller,
    // and no controller means not in progress. Set by tests only.
    static void SetLevelInProgressSource(std::function<bool()> source);
    static bool IsLevelInProgress();

protected:
    // `firstDelay` while the saved first-time flag is set, else the repeat delay.
    static float HintDelay(bool firstTime, float firstDelay);

private:
    engine::Routine ScheduleRoutine();

    engine::RoutineHandle schedule_;
};
