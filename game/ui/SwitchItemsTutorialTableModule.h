#pragma once

#include "game/ui/DragTutorialTableModule.h"

/// The refrigerator's sliding hint: a drag start only hides the hand. The item stays watched,
/// the first-drag flag stays set, and the table asks for the next hint itself after each drop.
class SwitchItemsTutorialTableModule : public DragTutorialTableModule {
public:
    explicit SwitchItemsTutorialTableModule(TableWithTutorial& table);

protected:
    void OnItemDragBegan(Item& item, engine::PointerEventData& eventData) override;
    void OnItemCollected(Item& item) override;
};
