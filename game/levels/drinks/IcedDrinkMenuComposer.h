#pragma once

#include "game/customers/MenuComposer.h"

#include <vector>

/// The ice question of an iced drink: the catalogue's ice cube or no ice.
class IcedDrinkMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    // The ice cube, then the no-ice placeholder; a missing one is left out.
    std::vector<Item*> GetIceOptions() const;
};
