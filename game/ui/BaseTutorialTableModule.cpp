/*
 * Decides when a table's tutorial hint appears. ScheduleTutorial starts a routine on the table
 * that waits for the level to be in progress, pauses briefly, asks the table for an item and a
 * box, and passes them to ShowTutorial. The level state comes from a replaceable source, with the
 * game manager as the fallback.
 */
#include "game/ui/BaseTutorialTableModule.h"

#include "game/ui/TutorialHint.h"

#include "game/ui/controller/GameManager.h"
#include "game/items/TableWithTutorial.h"

#include <utility>

namespace {

std::function<bool()>& LevelInProgressSource() {
    static std::function<bool()> source;
    return source;
}

}  // namespace

BaseTutorialTableModule::BaseTutorialTableModule(TableWithTutorial& table)
    : TutorialTableModule(table) {}

void BaseTutorialTableModule::ScheduleTutorial() {
    TableWithTutorial* table = Table();
    if (table == nullptr) {
        return;
    }
    // Stopping the earlier routine first keeps at most one hint pending, however often this is
    // called.
    table->StopRoutine(schedule_);
    schedule_ = table->StartRoutine(ScheduleRoutine());
}

void BaseTutorialTableModule::SetLevelInProgressSource(std::function<bool()> source) {
    LevelInProgressSource() = std::move(source);
}

bool BaseTutorialTableModule::IsLevelInProgress() {
    // An empty std::function tests false, so setting an empty source brings the game manager back.
    if (const std::function<bool()>& source = LevelInProgressSource()) {
        return source();
    }
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr && manager->IsLevelInProgress();
}

float BaseTutorialTableModule::HintDelay(bool firstTime, float firstDelay) {
    return firstTime ? firstDelay : Tutorial::RepeatDelay;
}

engine::Routine BaseTutorialTableModule::ScheduleRoutine() {
    co_await engine::Until([] { return IsLevelInProgress(); });
    co_await engine::Seconds(ScheduleDelay);
    // The routine dies with the table's object, so the table is still there.
    TableWithTutorial* table = Table();
    if (table == nullptr) {
        co_return;
    }
    // Read only after both waits, so the hint points at what the table wants now, not at what it
    // wanted when scheduled. If either target is null, no hint is shown and nothing retries.
    const TableWithTutorial::TutorialTargets targets = table->GetTutorialTargets();
    if (targets.item != nullptr && targets.box != nullptr) {
        ShowTutorial(*targets.item, *targets.box, table->FirstTutorDelay());
    }
}
