/*
 * Shows one item in a UI slot, either as a flat icon or through the placement object, and reports
 * which. The library's UI addition for the item's id decides: with one, icon, name and back colour
 * come from it; without one, the placement is set up from the template. Both paths set the same
 * parts, so a slot can be filled again with another item.
 */
#include "game/items/ItemSpriteOption.h"

#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/UiItemPlacement.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

bool ItemSpriteOption::Init(const Item& itemTemplate, bool force3D) {
    UiItemPlacement* placement = _itemPlacement.get();
    engine::Image* icon = _spriteIcon.get();
    // This failure returns false, the same value as the icon path.
    VENDEL_FAIL_COND_V(placement == nullptr || icon == nullptr, false,
                       "ItemSpriteOption: placement or icon image is missing");
    const ItemsLibrary* library = ItemsLibrary::Instance();
    // Forcing 3D, a missing library and an id without an addition all lead to the placement path.
    const ItemsLibrary::ItemAddition* addition =
        !force3D && library != nullptr ? library->UiItemAdditionFor(itemTemplate.Id()) : nullptr;
    engine::Text* label = _itemName.get();
    if (addition != nullptr) {
        placement->gameObject().SetActive(false);
        icon->SetSprite(addition->icon.get());
        icon->SetEnabled(true);
        for (const engine::Ref<engine::Image>& back : _backImages) {
            if (engine::Image* image = back.get()) {
                image->SetColor(addition->color);
            }
        }
        if (label != nullptr) {
            label->SetText(addition->name);
        }
        return false;
    }
    placement->gameObject().SetActive(true);
    placement->InitWith(itemTemplate);
    icon->SetSprite(nullptr);
    icon->SetEnabled(false);
    for (const engine::Ref<engine::Image>& back : _backImages) {
        if (engine::Image* image = back.get()) {
            // White replaces the tint an earlier icon may have left.
            image->SetColor(engine::Color::white());
        }
    }
    if (label != nullptr) {
        label->SetText(itemTemplate.Name());
    }
    return true;
}

void ItemSpriteOption::SetParts(UiItemPlacement* itemPlacement, engine::Image* spriteIcon,
                                engine::Text* itemName,
                                const std::vector<engine::Image*>& backImages) {
    _itemPlacement = engine::Ref<UiItemPlacement>(itemPlacement);
    _spriteIcon = engine::Ref<engine::Image>(spriteIcon);
    _itemName = engine::Ref<engine::Text>(itemName);
    // Cleared first, so a second call replaces the back images instead of adding to them.
    _backImages.clear();
    for (engine::Image* image : backImages) {
        _backImages.emplace_back(image);
    }
}
