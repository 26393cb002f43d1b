#pragma once

#include "game/shared/LevelEnums.h"

/// Questions the order factory asks of a sorting level's fixed set-up.
class SortingLevelRules {
public:
    // Two to four boxes: the rule also fixes the sorted category.
    static constexpr bool IsBasicSortForced(const SortingLevelRule& rule) {
        return static_cast<int>(rule.Setup) > static_cast<int>(SortingLevelSetupType::Spoiled);
    }
};
