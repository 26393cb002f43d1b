/*
 * Puts the vignette around the base course of a burger level: shown before the base start, hidden
 * before the base end. Without a current HUD the level runs the same, just without the effect. It
 * also supplies the horror burger's own top bun, or null without a catalogue.
 */
#include "game/levels/burgers/TrashBurgerLevel.h"

#include "game/items/ItemsLibrary.h"
#include "game/ui/VendelHudManager.h"

void TrashBurgerLevel::StartLevel(Table& table, std::span<const engine::Ref<::TargetBox>> boxes) {
    if (VendelHudManager* hud = VendelHudManager::Current()) {
        hud->ShowVignette();
    }
    BurgerLevelBase::StartLevel(table, boxes);
}

void TrashBurgerLevel::PrepareLevelToEnd() {
    if (VendelHudManager* hud = VendelHudManager::Current()) {
        hud->HideVignette();
    }
    BurgerLevelBase::PrepareLevelToEnd();
}

Item* TrashBurgerLevel::BurgerTop() const {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    return library != nullptr ? library->TrashBurgerTop() : nullptr;
}
