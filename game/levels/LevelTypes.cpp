#include "game/levels/LevelTypes.h"

#include "game/levels/PendingLevelTypes.h"
#include "game/levels/drinks/DrinksLevelTypes.h"
#include "game/levels/juice/JuiceLevelTypes.h"
#include "game/levels/sorting/SortingLevelTypes.h"

void RegisterLevelTypes() {
    RegisterSortingLevelTypes();
    RegisterJuiceLevelTypes();
    RegisterDrinksLevelTypes();
    RegisterPendingLevelTypes();
}
