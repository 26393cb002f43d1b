/*
 * Passes the wanted item on to the bubble's icon placement, and does nothing while no placement is
 * wired.
 */
#include "game/customers/IconSpeechBubble.h"

#include "game/items/Item.h"
#include "game/items/ItemSpriteOption.h"

void IconSpeechBubble::SetIconPlacement(ItemSpriteOption* placement) {
    _iconPlacement = placement;
}

void IconSpeechBubble::Init(const Item& item, bool force3D) {
    if (ItemSpriteOption* placement = _iconPlacement.get()) {
        placement->Init(item, force3D);
    }
}
