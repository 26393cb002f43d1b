#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class Item;
class UiItemPlacement;

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Draws an item template in the UI: as the catalogue's flat icon when it has one, else as a
/// live 3D copy.
class ItemSpriteOption : public engine::Behaviour {
public:
    // True when the 3D copy was used, false for the icon.
    bool Init(const Item& itemTemplate, bool force3D = false);

    // Scene wiring; the name label may stay unset.
    void SetParts(UiItemPlacement* itemPlacement, engine::Image* spriteIcon, engine::Text* itemName,
                  const std::vector<engine::Image*>& backImages);

private:
    engine::Ref<UiItemPlacement> _itemPlacement;
    engine::Ref<engine::Image> _spriteIcon;
    engine::Ref<engine::Text> _itemName;
    std::vector<engine::Ref<engine::Image>> _backImages;
};
