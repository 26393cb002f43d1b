/*
 * Maps the number of completed common levels onto consecutive windows, one per entry of the unlock
 * sequence. Inside a window the order gets that entry's single category, and past the last one the
 * random factory takes over. Windows are half-open: lengths 3 and 2 cover completed counts 0-2 and
 * 3-4, and 5 is already random.
 */
#include "game/customers/FixedSequenceOrdersFactory.h"

#include "game/customers/GameOrderFactoryContext.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

void FixedSequenceOrdersFactory::UnlockPreviousCategories() {
    const std::unique_ptr<CustomersOrderFactoryContext> context = MakeGameOrderFactoryContext();
    UnlockPreviousCategories(*context);
}

void FixedSequenceOrdersFactory::UnlockPreviousCategories(CustomersOrderFactoryContext& context) {
    const int completed = context.CompletedCommonLevels();
    int start = 0;
    for (const CategoriesUnlockData& entry : context.UnlockSequence()) {
        // Equality still unlocks, since a window starting at the completed count is the one about
        // to be played. With lengths 3 and 2 and 3 completed, both entries unlock.
        if (start > completed) {
            return;
        }
        start += entry.Levels();
        if (!context.IsOrdersCategoryUnlocked(entry.Category())) {
            context.SetOrdersCategoryUnlocked(entry.Category());
        }
    }
}

BaseCustomersOrderFactory::RowList FixedSequenceOrdersFactory::GetOrdersCategories(int count) {
    const int completed = Context().CompletedCommonLevels();
    const OrdersCategoriesUnlockSequence sequence = Context().UnlockSequence();
    // A negative total means not counted yet; afterwards the sum is kept for this factory's
    // lifetime.
    if (_totalPresets < 0) {
        _totalPresets = 0;
        for (const CategoriesUnlockData& entry : sequence) {
            _totalPresets += entry.Levels();
        }
    }
    if (_totalPresets < completed) {
        return RandomCustomersOrderFactory::GetOrdersCategories(count);
    }
    int start = 0;
    for (const CategoriesUnlockData& entry : sequence) {
        if (completed >= start && completed < start + entry.Levels()) {
            // Reaching a window unlocks its category here too, so the draw doesn't depend on
            // UnlockPreviousCategories having run.
            if (!Context().IsOrdersCategoryUnlocked(entry.Category())) {
                Context().SetOrdersCategoryUnlocked(entry.Category());
            }
            // One row is returned whatever `count` asks for.
            if (const RandomOrdersCategory* row = GetOrdersCategory(entry.Category())) {
                return {row};
            }
            engine::Log::Error(engine::Format(
                "Orders factory: the sequence category '{0}' has no row; drawn at random",
                engine::EnumTraits<OrdersCategory>::name(entry.Category())));
            break;
        }
        start += entry.Levels();
    }
    // Also reached when the completed count equals the total, which the early check lets through.
    return RandomCustomersOrderFactory::GetOrdersCategories(count);
}
