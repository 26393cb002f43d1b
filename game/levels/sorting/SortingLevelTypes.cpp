#include "game/levels/sorting/SortingLevelTypes.h"

#include "game/levels/sorting/OldSortingLevel.h"

#include "game/customers/OrderTargetPickers.h"
#include "game/flow/LevelTypeRegistry.h"

#include <memory>

namespace {

// Their orders are drawn the classic way, so they all play on the classic table.
constexpr TargetSetting ClassicSettings[] = {
    TargetSetting::BaseBoxes,    TargetSetting::SushiCircle,     TargetSetting::Donuts,
    TargetSetting::Memorizer,    TargetSetting::HorrorIceCream,  TargetSetting::HorrorRefrigerator,
    TargetSetting::HorrorDonuts, TargetSetting::HorrorMemorizer,
};

std::unique_ptr<BaseLevel> MakeOldSortingLevel() {
    return std::make_unique<OldSortingLevel>();
}

}  // namespace

void RegisterSortingLevelTypes() {
    LevelTypeRegistry::RegisterFallback({
        .makeLevel = MakeOldSortingLevel,
        .pickTargets = &OrderTargetPickers::ClassicSorting,
    });
    for (const TargetSetting setting : ClassicSettings) {
        LevelTypeRegistry::Register(setting, {
                                                 .makeLevel = MakeOldSortingLevel,
                                                 .pickTargets = &OrderTargetPickers::ClassicSorting,
                                                 .tableTemplate = ClassicSortingTableTemplate,
                                             });
    }
    // Only the first of them hands its box to the customer's box anchor.
    LevelTypeRegistry::Register(TargetSetting::BaseBoxes,
                                {.handAnchor = LevelType::HandAnchor::Box});
}
