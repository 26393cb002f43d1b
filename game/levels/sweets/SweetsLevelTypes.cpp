/*
 * Registers the two sweets settings with the level registry. Both use the limited menu composer
 * and the candy hand anchor; they differ in level class, target picker and table template.
 */
#include "game/levels/sweets/SweetsLevelTypes.h"

#include "game/levels/sweets/CandyShovelLevel.h"
#include "game/levels/sweets/SweetsSortingLevel.h"

#include "game/customers/LimitedMenuComposer.h"
#include "game/customers/OrderTargetPickers.h"
#include "game/flow/LevelTypeRegistry.h"

#include <memory>

namespace {

// A named function, so that both entries can share it. Each call builds a new composer for the
// given part and returns it as the base type.
std::unique_ptr<MenuComposer> LimitedComposer(CustomersOrder& part) {
    return std::make_unique<LimitedMenuComposer>(part);
}

}  // namespace

void RegisterSweetsLevelTypes() {
    // Sweets picks its targets with the same classic picker as the classic sorting settings,
    // though it has its own level and table.
    LevelTypeRegistry::Register(TargetSetting::Sweets,
                                {.makeLevel = [] { return std::make_unique<SweetsSortingLevel>(); },
                                 .pickTargets = &OrderTargetPickers::ClassicSorting,
                                 .makeComposer = LimitedComposer,
                                 .handAnchor = LevelType::HandAnchor::Candy,
                                 .tableTemplate = SweetsTableTemplate});
    // The shovel needs its own picker, since its order is many copies of one candy.
    LevelTypeRegistry::Register(TargetSetting::CandyShovel,
                                {.makeLevel = [] { return std::make_unique<CandyShovelLevel>(); },
                                 .pickTargets = &OrderTargetPickers::CandyShovel,
                                 .makeComposer = LimitedComposer,
                                 .handAnchor = LevelType::HandAnchor::Candy,
                                 .tableTemplate = CandyShovelTableTemplate});
}
