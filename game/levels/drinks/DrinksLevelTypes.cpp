/*
 * Registers how the two drink settings build their level, pick targets and extras, and compose
 * their menu board. It has to run before the registry is asked for either setting.
 */
#include "game/levels/drinks/DrinksLevelTypes.h"

#include "game/levels/drinks/DrinksLevel.h"
#include "game/levels/drinks/DrinksMenuComposer.h"
#include "game/levels/drinks/FreshLevel.h"
#include "game/levels/drinks/FreshMenuComposer.h"

#include "game/customers/CustomersOrder.h"
#include "game/customers/OrderTargetPickers.h"
#include "game/flow/LevelTypeRegistry.h"

#include <memory>

void RegisterDrinksLevelTypes() {
    // The factories capture nothing, so every call makes a fresh object that the caller owns. The
    // composer is tied to the order part passed in.
    LevelTypeRegistry::Register(
        TargetSetting::Drinks,
        {.makeLevel = [] { return std::make_unique<DrinksLevel>(); },
         .pickTargets = &OrderTargetPickers::Drinks,
         .pickAdditionalItems = &OrderTargetPickers::DrinkIce,
         .makeAdditionalData = &OrderTargetPickers::LiquidData,
         .makeComposer = [](CustomersOrder& part) -> std::unique_ptr<MenuComposer> {
             return std::make_unique<DrinksMenuComposer>(part);
         },
         .tableTemplate = DrinksTableTemplate});
    // Fresh shares the pickers, the additional data and the table template with Drinks, and
    // differs in its level and composer. A change to a shared picker therefore affects both.
    LevelTypeRegistry::Register(
        TargetSetting::Fresh,
        {.makeLevel = [] { return std::make_unique<FreshLevel>(); },
         .pickTargets = &OrderTargetPickers::Drinks,
         .pickAdditionalItems = &OrderTargetPickers::DrinkIce,
         .makeAdditionalData = &OrderTargetPickers::LiquidData,
         .makeComposer = [](CustomersOrder& part) -> std::unique_ptr<MenuComposer> {
             return std::make_unique<FreshMenuComposer>(part);
         },
         .tableTemplate = DrinksTableTemplate});
}
