/*
 * Replaces both inherited item callbacks without calling the base versions: a drag start hides the
 * hint, and a collected item changes nothing.
 */
#include "game/ui/SwitchItemsTutorialTableModule.h"

SwitchItemsTutorialTableModule::SwitchItemsTutorialTableModule(TableWithTutorial& table)
    : DragTutorialTableModule(table) {}

void SwitchItemsTutorialTableModule::OnItemDragBegan(Item& /*item*/,
                                                     engine::PointerEventData& /*eventData*/) {
    HideTutorial();
}

void SwitchItemsTutorialTableModule::OnItemCollected(Item& /*item*/) {}
