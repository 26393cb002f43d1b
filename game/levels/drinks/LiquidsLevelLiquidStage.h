#pragma once

#include "game/levels/drinks/DrinkEnums.h"
#include "game/levels/drinks/LiquidsLevelStage.h"

#include "engine/core/Ref.h"

#include <utility>
#include <vector>

class CupItemModule;
class Item;
class LiquidItemModule;
class LiquidSource;

namespace liquid_stage {
struct StageInitializationConfig {
    std::vector<engine::Ref<Item>> OrderItems;
};
struct StageResultData {
    std::vector<std::pair<CupSize, LiquidType>> ResultItems;
};
}  // namespace liquid_stage

/// The pour stage: each full cup is judged against the drinks still wanted; a match goes onto
/// the tray, anything else is thrown off the table.
class LiquidsLevelLiquidStage : public LiquidsLevelStage<liquid_stage::StageInitializationConfig,
                                                         liquid_stage::StageResultData> {
public:
    using StageInitializationConfig = liquid_stage::StageInitializationConfig;
    using StageResultData = liquid_stage::StageResultData;

    static constexpr float CupGenerationDelay = 0.6f;

    LiquidsLevelLiquidStage(LiquidsLevelContext& levelContext, StageInitializationConfig config);

    // Only one loose cup at a time: a new one throws the previous one out.
    void SetActiveCup(CupItemModule& cup);
    void CollectItem(LiquidSource* liquidSource, CupItemModule* cup);

    // The drinks still wanted, in order.
    const std::vector<engine::Ref<LiquidItemModule>>& ItemsToCollect() const {
        return _itemsToCollect;
    }
    CupItemModule* ActiveCup() const;

private:
    std::vector<engine::Ref<LiquidItemModule>> _itemsToCollect;
    engine::Ref<CupItemModule> _activeCup;
};
