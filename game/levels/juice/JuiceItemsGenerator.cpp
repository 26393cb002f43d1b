/*
 * Passes the trash candidate through the blender filter and returns the result.
 */
#include "game/levels/juice/JuiceItemsGenerator.h"

#include "game/customers/BlenderItemFilters.h"

Item* JuiceItemsGenerator::SelectAvailableTrashItem(Item& filteringItem) {
    return BlenderItemFilters::TryGetItemForBlender(filteringItem);
}
