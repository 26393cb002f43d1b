#pragma once

#include "game/customers/SpeechBubble.h"

#include "engine/core/Ref.h"

class Item;
class ItemSpriteOption;

/// The bubble that shows the item the customer wants while the order is taken.
class IconSpeechBubble : public SpeechBubble {
public:
    void SetIconPlacement(ItemSpriteOption* placement);

    // The flat icon, or a live 3D copy when forced or when the item has no icon.
    void Init(const Item& item, bool force3D);

private:
    engine::Ref<ItemSpriteOption> _iconPlacement;
};
