#include "game/items/UiItemPlacement.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void UiItemPlacement::InitWith(const Item& itemTemplate) {
    if (Item* previous = _itemIcon.get()) {
        // Out of the placement at once, so it never holds two copies, even before the
        // deferred destroy runs.
        previous->transform().SetParent(nullptr, false);
        engine::Destroy(&previous->gameObject());
    }
    Item* copy = itemTemplate.CloneForUI(transform());
    if (copy != nullptr) {
        copy->SetupForUI(itemTemplate);
    }
    _itemIcon = engine::Ref<Item>(copy);
}

engine::Guid UiItemPlacement::ItemId() const {
    const Item* icon = _itemIcon.get();
    return icon != nullptr ? icon->Id() : engine::Guid::Empty;
}

Item* UiItemPlacement::ItemIcon() const {
    return _itemIcon.get();
}
