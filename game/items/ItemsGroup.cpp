/*
 * Resolves the group's links afresh on each call and drops those that yield no item.
 */
#include "game/items/ItemsGroup.h"

#include "game/items/Item.h"

std::vector<Item*> ItemsGroup::Items() const {
    std::vector<::Item*> result;
    for (const TemplateLink<::Item>& link : _items) {
        if (::Item* item = link.get()) {
            result.push_back(item);
        }
    }
    return result;
}
