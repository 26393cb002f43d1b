/*
 * Builds the ice choices from the item library, the ice cube ahead of the no-ice item; without a
 * library the list is empty.
 */
#include "game/levels/drinks/IcedDrinkMenuComposer.h"

#include "game/items/ItemsLibrary.h"

std::vector<Item*> IcedDrinkMenuComposer::GetIceOptions() const {
    std::vector<Item*> options;
    const ItemsLibrary* library = ItemsLibrary::Instance();
    if (library == nullptr) {
        return options;
    }
    for (Item* option : {library->IceCube(), library->FakeNoIceItem()}) {
        if (option != nullptr) {
            options.push_back(option);
        }
    }
    return options;
}
