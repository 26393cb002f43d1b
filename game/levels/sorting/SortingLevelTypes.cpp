/*
 * Tells the level registry how to build the sorting family: which level class to create, how to
 * pick the order's targets and, where an entry names them, which table, menu composer, hand anchor
 * and drag processor go with it. The classic settings and the fallback share one level factory and
 * one target picker, while magnet sorting brings its own parts. The entries hand over functions,
 * not finished objects, so a level or composer comes into being when a factory is called.
 */
#include "game/levels/sorting/SortingLevelTypes.h"

#include "game/levels/sorting/MagnetDragProcessor.h"
#include "game/levels/sorting/OldSortingLevel.h"
#include "game/levels/sorting/SortingLevel.h"
#include "game/levels/sorting/SortingMenuComposer.h"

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
    // Unlike the classic entries below, the fallback names no table template, since it stands for
    // settings that have no entry of their own.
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
    LevelTypeRegistry::Register(
        TargetSetting::Sorting,
        {.makeLevel = [] { return std::make_unique<SortingLevel>(); },
         .pickTargets = &OrderTargetPickers::Sorting,
         .makeComposer = [](CustomersOrder& part) -> std::unique_ptr<MenuComposer> {
             // The lambda spells out its return type because it would otherwise be deduced as a
             // pointer to SortingMenuComposer rather than to the base.
             return std::make_unique<SortingMenuComposer>(part);
         },
         .handAnchor = LevelType::HandAnchor::Box,
         .tableTemplate = SortingTableTemplate,
         .dragProcessor =
             LevelType::DragProcessor{.slot = DragInputManager::Processor::Magnet, .make = [] {
                                          return std::make_unique<MagnetDragProcessor>();
                                      }}});
}
