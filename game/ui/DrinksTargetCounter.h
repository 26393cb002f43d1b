#pragma once

#include "game/ui/IconTargetCounter.h"

/// An icon counter of a drink whose first child (the drink's own liquid) is hidden in the UI.
class DrinksTargetCounter : public IconTargetCounter {
public:
    using IconTargetCounter::InitWith;
    void InitWith(::Item* item, int count, int order) override;
};
