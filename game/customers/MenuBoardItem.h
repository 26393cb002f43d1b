#pragma once

#include "framework/ui/PlexaButton.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"

class Item;
class ItemSpriteOption;

namespace engine {
class CanvasGroup;
}  // namespace engine

/// One button of the menu board: shows an offered item and reports its id when tapped.
class MenuBoardItem : public engine::Behaviour {
public:
    static constexpr float ShowDuration = 0.5f;
    static constexpr float ShowMaxScale = 1.2f;
    static constexpr float HideDuration = 0.4f;

    engine::Event<engine::Guid> ItemSelected;

    // Scene wiring.
    void SetParts(engine::CanvasGroup* group, ItemSpriteOption* iconPlacement,
                  PlexaTools::UI::PlexaButton* button);
    PlexaTools::UI::PlexaButton* Button() const { return _button.get(); }

    void Init(const Item& item, bool force3D);
    const engine::Guid& ItemId() const { return _itemId; }

    bool IsInteractable() const;
    void SetIsInteractable(bool value);

    // Bounce in and out; non-interactable while they run (the in bounce ends interactable).
    void Show(float delay);
    void Hide(float delay);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonClicked();

    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<ItemSpriteOption> _iconPlacement;
    engine::Ref<PlexaTools::UI::PlexaButton> _button;
    engine::Guid _itemId;
};
