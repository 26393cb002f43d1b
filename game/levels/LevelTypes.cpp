#include "game/levels/LevelTypes.h"

#include "game/levels/sorting/OldSortingLevel.h"

#include "game/flow/LevelSetting.h"
#include "game/shared/TargetSetting.h"

void RegisterLevelTypes() {
    // Settings without a level type of their own play as classic sorting.
    LevelSetting::RegisterFallback<OldSortingLevel>();
    LevelSetting::Register<OldSortingLevel>(TargetSetting::BaseBoxes);
}
