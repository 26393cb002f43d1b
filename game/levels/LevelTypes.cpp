#include "game/levels/LevelTypes.h"

#include "game/levels/PendingLevelTypes.h"
#include "game/levels/sorting/SortingLevelTypes.h"
#include "game/levels/sweets/SweetsLevelTypes.h"

void RegisterLevelTypes() {
    RegisterSortingLevelTypes();
    RegisterSweetsLevelTypes();
    RegisterPendingLevelTypes();
}
