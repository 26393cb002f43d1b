/*
 * Fills the level type registry by running each family's own registration in turn. A new family
 * needs its call added here, or this function leaves its settings out.
 */
#include "game/levels/LevelTypes.h"

#include "game/levels/PendingLevelTypes.h"
#include "game/levels/drinks/DrinksLevelTypes.h"
#include "game/levels/juice/JuiceLevelTypes.h"
#include "game/levels/brew/BrewLevelTypes.h"
#include "game/levels/burgers/BurgerLevelTypes.h"
#include "game/levels/fluids/FluidsLevelTypes.h"
#include "game/levels/sorting/SortingLevelTypes.h"
#include "game/levels/sweets/SweetsLevelTypes.h"

void RegisterLevelTypes() {
    RegisterSortingLevelTypes();
    RegisterJuiceLevelTypes();
    RegisterDrinksLevelTypes();
    RegisterSweetsLevelTypes();
    RegisterPendingLevelTypes();
    RegisterFluidsLevelTypes();
    RegisterBrewLevelTypes();
    RegisterBurgerLevelTypes();
}
