/*
 * Ties the two burger target settings to what runs them. Each registration hands the registry a
 * factory that makes a new level on every call, the pickers for the ordered parts and for the
 * sauces, and the resource name of the table. The registry has to be filled this way before a
 * level of either setting is looked up.
 */
#include "game/levels/burgers/BurgerLevelTypes.h"

#include "game/levels/burgers/BurgerMenuComposer.h"
#include "game/levels/burgers/BurgersLevel.h"
#include "game/levels/burgers/TrashBurgerLevel.h"

#include "game/customers/OrderTargetPickers.h"
#include "game/flow/LevelTypeRegistry.h"

#include <memory>

void RegisterBurgerLevelTypes() {
    using Anchor = LevelType::HandAnchor;
    // This entry also names a menu composer and a hand anchor; the entry below leaves both out, so
    // they keep the defaults of the registered type.
    LevelTypeRegistry::Register(
        TargetSetting::Burger,
        {
            .makeLevel = [] { return std::make_unique<BurgersLevel>(); },
            .pickTargets = &OrderTargetPickers::Burgers,
            .pickAdditionalItems = &OrderTargetPickers::BurgerSauce,
            .makeComposer = [](CustomersOrder& part) -> std::unique_ptr<MenuComposer> {
                return std::make_unique<BurgerMenuComposer>(part);
            },
            .handAnchor = Anchor::Burger,
            .tableTemplate = BurgerTableTemplate,
        });
    // The limited composer answers for the horror burger.
    LevelTypeRegistry::Register(
        TargetSetting::TrashBurger,
        {
            .makeLevel = [] { return std::make_unique<TrashBurgerLevel>(); },
            .pickTargets = &OrderTargetPickers::TrashBurgers,
            .pickAdditionalItems = &OrderTargetPickers::HorrorBurgerSauce,
            .tableTemplate = TrashBurgerTableTemplate,
        });
}
