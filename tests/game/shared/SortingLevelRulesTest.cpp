/*
 * Checks which level setups force the basic sort: the two, three and four box layouts do, while
 * Random and Spoiled do not.
 */
#include "game/shared/orders/SortingLevelRules.h"

#include "engine/core/EnumTraits.h"

#include <gtest/gtest.h>

#include <string>

TEST(SortingLevelRulesTest, OnlyBoxLayoutsForceTheBasicSort) {
    struct Case {
        SortingLevelSetupType setup;
        bool forced;
    };
    const Case cases[] = {
        {SortingLevelSetupType::Random, false},   {SortingLevelSetupType::Spoiled, false},
        {SortingLevelSetupType::TwoBoxes, true},  {SortingLevelSetupType::ThreeBoxes, true},
        {SortingLevelSetupType::FourBoxes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumTraits<SortingLevelSetupType>::name(c.setup)));
        // The category stays the same in every row, so only the setup can change the answer.
        const SortingLevelRule rule{c.setup, ItemCategory::Veges};
        EXPECT_EQ(SortingLevelRules::IsBasicSortForced(rule), c.forced);
    }
}
