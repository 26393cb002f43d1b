/*
 * Builds a small table of settings with their level type descriptions and hands each row to
 * LevelTypeRegistry. A row names the functions that pick the order's items and the maker of its
 * menu composer; fields left out keep LevelType's defaults. The makers are only stored at
 * registration and build a composer when called with an order part.
 */
#include "game/levels/PendingLevelTypes.h"


#include "game/customers/CustomersOrder.h"
#include "game/customers/LimitedMenuComposer.h"
#include "game/customers/MenuComposer.h"
#include "game/customers/OrderTargetPickers.h"
#include "game/customers/SpoiledMenuComposer.h"
#include "game/flow/LevelTypeRegistry.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>

namespace {

using Anchor = LevelType::HandAnchor;
using Pickers = OrderTargetPickers;

// The level type will bring its own composer; until then the limited one stands in, with a
// warning that says so.
LevelType::ComposerMaker ComposerToCome() {
    return [](CustomersOrder& part) -> std::unique_ptr<MenuComposer> {
        // Logged inside the lambda, so the warning comes each time a composer is made, not at
        // registration, and names the setting of the part at hand.
        engine::Log::Warning(
            engine::Format("No menu composer registered for '{0}'; the limited one is used",
                           std::string(engine::EnumTraits<TargetSetting>::name(part.Setting()))));
        return std::make_unique<LimitedMenuComposer>(part);
    };
}

std::unique_ptr<MenuComposer> BaseComposer(CustomersOrder& part) {
    return std::make_unique<MenuComposer>(part);
}

std::unique_ptr<MenuComposer> SpoiledComposer(CustomersOrder& part) {
    return std::make_unique<SpoiledMenuComposer>(part);
}

struct PendingRow {
    TargetSetting setting;
    LevelType type;
};

}  // namespace

void RegisterPendingLevelTypes() {
    // Designated initialisers must follow the order in which LevelType declares its fields, so
    // keep that order when adding one to a row.
    const PendingRow rows[] = {
        {TargetSetting::IceCream,
         {.pickTargets = &Pickers::IceCream,
          .pickAdditionalItems = &Pickers::IceCreamExtras,
          .makeComposer = BaseComposer,
          .handAnchor = Anchor::Box}},
        {TargetSetting::Scales,
         {.pickTargets = &Pickers::Scales,
          .makeAdditionalData = &Pickers::WeightData,
          .makeComposer = ComposerToCome()}},
        {TargetSetting::Refrigerator,
         {.pickTargets = &Pickers::Refrigerator, .makeComposer = ComposerToCome()}},
        {TargetSetting::TrashRoom,
         {.pickTargets = &Pickers::SpoiledPair, .makeComposer = SpoiledComposer}},
    };
    for (const PendingRow& row : rows) {
        LevelTypeRegistry::Register(row.setting, row.type);
    }
}
