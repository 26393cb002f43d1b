/*
 * Supplies the box that the customer gets on the result screen by copying the catalogue's candies
 * box. The order is not consulted, so the result is the same for each one.
 */
#include "game/levels/sweets/SweetsLevel.h"

#include "game/items/ItemsLibrary.h"
#include "game/items/TargetBox.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

TargetBox* SweetsLevel::CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                                 const CustomersOrder& /*order*/) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    const TargetBox* candies = library != nullptr ? library->CandiesTargetBox() : nullptr;
    // A missing library and a missing box both end here with a null result, so callers have to be
    // ready for null.
    VENDEL_FAIL_COND_V(candies == nullptr, nullptr,
                       "SweetsLevel: the catalogue has no candies box for the customer");
    TargetBox* box = engine::Instantiate(*candies, &boxesRoot);
    VENDEL_FAIL_COND_V(box == nullptr, nullptr, "SweetsLevel: the candies box could not be copied");
    box->transform().SetLocalPosition(OrderFakeBoxPosition);
    return box;
}
