/*
 * Shows an item's catalogue picture inside a counter. InitWith sets the sprite, pivot, size and
 * offset and shrinks the content to nothing; Show then bounces it up to full size.
 */
#include "game/ui/LiquidContainerCounterContent.h"

#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using PlexaTools::Extensions::TweenPresets;

void LiquidContainerCounterContent::InitWith(const Item& item) {
    engine::Image* image = _contentImage.get();
    const ItemsLibrary* library = ItemsLibrary::Instance();
    if (image == nullptr || library == nullptr) {
        return;
    }
    const ItemsLibrary::ItemAddition* addition = library->UiItemAdditionFor(item.Id());
    if (addition == nullptr) {
        return;
    }
    engine::Sprite* sprite = addition->icon.get();
    image->SetSprite(sprite);
    engine::RectTransform* rect = image->rectTransform();
    if (sprite != nullptr && rect != nullptr) {
        // The sprite's pivot is in pixels; the rectangle wants it normalised.
        const engine::Vector2 size = sprite->rect().size();
        // Guards the division: a 200 by 100 sprite with pivot (100, 25) gives (0.5, 0.25).
        if (size.x > 0.0f && size.y > 0.0f) {
            rect->SetPivot({sprite->pivot().x / size.x, sprite->pivot().y / size.y});
        }
    }
    image->SetNativeSize();
    if (rect != nullptr) {
        // Added to the current position, so a second InitWith would shift the image again.
        rect->SetAnchoredPosition(rect->anchoredPosition() + addition->offset);
    }
    // Invisible until Show is called.
    transform().SetLocalScale(engine::Vector3::zero());
}

void LiquidContainerCounterContent::Show(float delay) {
    // Filed under this component, the id OnDestroy kills by.
    TweenPresets::TweenBounceSimple(transform(), 1.2f, engine::Vector3::one(), 0.6f, delay)
        .SetId(engine::Ref<engine::Object>(this));
}

void LiquidContainerCounterContent::OnDestroy() {
    engine::Tweens::Kill(engine::Ref<engine::Object>(this));
}
