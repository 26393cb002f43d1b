/*
 * Supplies the catalogue's top bun for the plain burger, or null without a catalogue.
 */
#include "game/levels/burgers/BurgersLevel.h"

#include "game/items/ItemsLibrary.h"

Item* BurgersLevel::BurgerTop() const {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    return library != nullptr ? library->BurgersTop() : nullptr;
}
