#include "game/levels/sweets/SweetsSortingLevel.h"

#include "game/flow/GameSaveData.h"

void SweetsSortingLevel::PrepareLevelToEnd() {
    SweetsLevel::PrepareLevelToEnd();
    // Written by the controller's save after the result, with the rest of the progress.
    GameSaveData& progress = GameSaveData::Instance();
    progress.SetCompletedSortingLevels(progress.CompletedSortingLevels() + 1);
}
