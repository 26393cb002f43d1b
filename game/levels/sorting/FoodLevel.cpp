/*
 * Makes the customer's bag for the result screen by copying the catalogue's bag under the given
 * root.
 */
#include "game/levels/sorting/FoodLevel.h"

#include "game/items/ItemsLibrary.h"
#include "game/items/TargetBox.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

TargetBox* FoodLevel::CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                               const CustomersOrder& /*order*/) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    const TargetBox* bag = library != nullptr ? library->Bag() : nullptr;
    // A missing library and a library without a bag end the same way, with null for the caller.
    VENDEL_FAIL_COND_V(bag == nullptr, nullptr,
                       "FoodLevel: the catalogue has no bag for the customer");
    TargetBox* box = engine::Instantiate(*bag, &boxesRoot);
    VENDEL_FAIL_COND_V(box == nullptr, nullptr, "FoodLevel: the bag could not be copied");
    // This replaces the local position that came with the template.
    box->transform().SetLocalPosition(OrderFakeBoxPosition);
    return box;
}
