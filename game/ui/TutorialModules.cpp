/*
 * Binds the Tap and Drag kinds to makers that build a new module around the table they are given
 * and pass its ownership to the caller.
 */
#include "game/ui/TutorialModules.h"

#include "game/ui/DragTutorialTableModule.h"
#include "game/ui/TapTutorialTableModule.h"

#include "game/items/TutorialTableModule.h"

#include <memory>

void RegisterTutorialModules() {
    TutorialTableModule::SetMaker(TutorialTableModule::Kind::Tap, [](TableWithTutorial& table) {
        return std::make_unique<TapTutorialTableModule>(table);
    });
    TutorialTableModule::SetMaker(TutorialTableModule::Kind::Drag, [](TableWithTutorial& table) {
        return std::make_unique<DragTutorialTableModule>(table);
    });
}
