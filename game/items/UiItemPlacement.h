#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"

class Item;

/// Shows one live UI copy of an item template under its own transform.
class UiItemPlacement : public engine::Behaviour {
public:
    // Replaces the current copy (if any) with a new UI copy of the template.
    void InitWith(const Item& itemTemplate);
    // The id of the current copy; the empty id when there is none.
    engine::Guid ItemId() const;
    Item* ItemIcon() const;

private:
    engine::Ref<Item> _itemIcon;
};
