#pragma once

#include "game/items/DraggableItemsGenerator.h"

/// The juice table's generator: the trash is fruit the blender would take too; a candidate the
/// blender has no form of is skipped.
class JuiceItemsGenerator : public DraggableItemsGenerator {
public:
    Item* SelectAvailableTrashItem(Item& filteringItem) override;
};
