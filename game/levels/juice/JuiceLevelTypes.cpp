/*
 * Registers one entry that ties the blender setting to its level, target picker, menu composer,
 * hand anchor and table. It has to run before the registry is asked for that setting; the two
 * factories build a new object on each call.
 */
#include "game/levels/juice/JuiceLevelTypes.h"

#include "game/levels/juice/BlenderMenuComposer.h"
#include "game/levels/juice/JuiceLevel.h"

#include "game/customers/CustomersOrder.h"
#include "game/customers/OrderTargetPickers.h"
#include "game/flow/LevelTypeRegistry.h"

#include <memory>

void RegisterJuiceLevelTypes() {
    LevelTypeRegistry::Register(
        TargetSetting::Blender,
        {.makeLevel = [] { return std::make_unique<JuiceLevel>(); },
         .pickTargets = &OrderTargetPickers::Juice,
         .makeComposer = [](CustomersOrder& part) -> std::unique_ptr<MenuComposer> {
             return std::make_unique<BlenderMenuComposer>(part);
         },
         .handAnchor = LevelType::HandAnchor::Juice,
         .tableTemplate = JuiceTableTemplate});
}
