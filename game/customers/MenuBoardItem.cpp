/*
 * Wraps one button of the board: Init stores the item's id and draws its icon, and a click raises
 * ItemSelected with that id. The click subscription lives from OnEnable to OnDisable, so a
 * disabled item reports nothing. The bounces block input while they run.
 */
#include "game/customers/MenuBoardItem.h"

#include "game/items/Item.h"
#include "game/items/ItemSpriteOption.h"

#include "framework/tween/TweenPresets.h"
#include "framework/ui/PlexaButton.h"

#include "engine/ui/CanvasGroup.h"

using PlexaTools::Extensions::TweenPresets;

void MenuBoardItem::SetParts(engine::CanvasGroup* group, ItemSpriteOption* iconPlacement,
                             PlexaTools::UI::PlexaButton* button) {
    // An active item is unsubscribed from the old button before the swap and subscribed to the new
    // one after it; an inactive one subscribes when it is next enabled.
    const bool listening = isActiveAndEnabled();
    if (listening) {
        OnDisable();
    }
    _group = group;
    _iconPlacement = iconPlacement;
    _button = button;
    if (listening) {
        OnEnable();
    }
}

void MenuBoardItem::Init(const Item& item, bool force3D) {
    if (ItemSpriteOption* placement = _iconPlacement.get()) {
        placement->Init(item, force3D);
    }
    // Stored even without an icon placement, so a tap still reports the right item.
    _itemId = item.Id();
}

bool MenuBoardItem::IsInteractable() const {
    const PlexaTools::UI::PlexaButton* button = _button.get();
    // A missing button counts as non-interactable.
    return button != nullptr && button->interactable();
}

void MenuBoardItem::SetIsInteractable(bool value) {
    if (PlexaTools::UI::PlexaButton* button = _button.get()) {
        button->SetInteractable(value);
    }
}

void MenuBoardItem::Show(float delay) {
    SetIsInteractable(false);
    engine::CanvasGroup* group = _group.get();
    // With nothing to animate, no completion would come to unlock the button, so it is unlocked at
    // once.
    if (group == nullptr) {
        SetIsInteractable(true);
        return;
    }
    // The item may be destroyed before the bounce ends, hence the Ref instead of a raw pointer.
    const engine::Ref<MenuBoardItem> self(this);
    TweenPresets::TweenShowBounce(*group, ShowDuration, ShowMaxScale, delay)
        .second.OnComplete([self] {
            if (MenuBoardItem* item = self.get()) {
                item->SetIsInteractable(true);
            }
        });
}

void MenuBoardItem::Hide(float delay) {
    // Stays off after the bounce too; Show or SetIsInteractable turns it on again.
    SetIsInteractable(false);
    if (engine::CanvasGroup* group = _group.get()) {
        TweenPresets::TweenHideBounce(*group, HideDuration, 1.1f, delay);
    }
}

void MenuBoardItem::OnEnable() {
    if (PlexaTools::UI::PlexaButton* button = _button.get()) {
        button->onClick.Subscribe(*this, &MenuBoardItem::OnButtonClicked);
    }
}

void MenuBoardItem::OnDisable() {
    if (PlexaTools::UI::PlexaButton* button = _button.get()) {
        button->onClick.Unsubscribe(*this, &MenuBoardItem::OnButtonClicked);
    }
}

void MenuBoardItem::OnButtonClicked() {
    // Reports the id from the latest Init.
    ItemSelected.Raise(_itemId);
}
