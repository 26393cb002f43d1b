#include "game/levels/brew/BrewLevelTypes.h"

#include "game/levels/brew/BrewLevel.h"

#include "game/customers/OrderTargetPickers.h"
#include "game/flow/LevelTypeRegistry.h"

#include <memory>

void RegisterBrewLevelTypes() {
    // VIP orders skip the board; the limited composer answers when one is shown.
    LevelTypeRegistry::Register(TargetSetting::Brew,
                                {
                                    .makeLevel = [] { return std::make_unique<BrewLevel>(); },
                                    .pickTargets = &OrderTargetPickers::Brew,
                                    .tableTemplate = BrewTableTemplate,
                                    .carriesElixir = true,
                                });
}
