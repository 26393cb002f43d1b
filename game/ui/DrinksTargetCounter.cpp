/*
 * Hides the first child of the icon copy once the base has made that copy; an icon without
 * children is left as it is.
 */
#include "game/ui/DrinksTargetCounter.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void DrinksTargetCounter::InitWith(::Item* item, int count, int order) {
    IconTargetCounter::InitWith(item, count, order);
    if (::Item* icon = ItemIcon(); icon != nullptr && icon->transform().childCount() > 0) {
        icon->transform().GetChild(0)->gameObject().SetActive(false);
    }
}
