/*
 * Chooses which order categories make up a common order. The unlocked categories are gathered once
 * each, a forced one is put in front, and the remaining places are filled by weighted draws
 * without repeats. The result points at the authored rows and may be shorter than asked when the
 * candidates run out.
 */
#include "game/customers/RandomCustomersOrderFactory.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

BaseCustomersOrderFactory::RowList RandomCustomersOrderFactory::GetOrdersCategories(int count) {
    RowList result;
    RowList candidates;
    for (const RandomOrdersCategory& row : OrdersCategories()) {
        const bool seen = std::ranges::any_of(candidates, [&](const RandomOrdersCategory* taken) {
            return taken->OrdersCategory() == row.OrdersCategory();
        });
        // Only the first row of a category counts, in line with lookup by category, so a duplicate
        // row can't double its odds.
        if (!seen && Context().IsOrdersCategoryUnlocked(row.OrdersCategory())) {
            candidates.push_back(&row);
        }
    }
    // A category just unlocked leads the next order, unlocked or not.
    if (const std::optional<OrdersCategory> forced = Context().ForcedOrderCategory()) {
        if (const RandomOrdersCategory* row = GetOrdersCategory(*forced)) {
            result.push_back(row);
            // Taken out of the draw so the order can't hold the category twice.
            std::erase_if(candidates, [&](const RandomOrdersCategory* candidate) {
                return candidate->OrdersCategory() == *forced;
            });
            // The forced row uses up one place: a count of 3 leaves 2 to draw.
            --count;
        } else {
            engine::Log::Error(engine::Format(
                "Orders factory: the forced orders category '{0}' has no row; ignored",
                engine::EnumTraits<OrdersCategory>::name(*forced)));
        }
    }
    // Reached with no forced row and nothing unlocked; the result stays empty only when there are
    // no rows at all.
    if (result.empty() && candidates.empty()) {
        if (!OrdersCategories().empty()) {
            engine::Log::Error(
                "Orders factory: no orders category is unlocked; the first row is used");
            result.push_back(&OrdersCategories().front());
        }
        return result;
    }
    if (count <= 0 || candidates.empty()) {
        return result;
    }
    float total = 0.0f;
    for (const RandomOrdersCategory* candidate : candidates) {
        total += Context().GetOddsFor(candidate->OrdersCategory());
    }
    for (int pick = 0; pick < count && !candidates.empty(); ++pick) {
        // Each candidate covers a stretch of the total as long as its odds. With odds 1, 2, 1 and
        // r = 2.5 the sums run 1, 3, so the second is chosen and the total drops to 2 for the next
        // pick.
        const float r = engine::Random::Range(0.0f, total);
        float sum = 0.0f;
        auto chosen = candidates.end();
        for (auto it = candidates.begin(); it != candidates.end(); ++it) {
            sum += Context().GetOddsFor((*it)->OrdersCategory());
            // The strict comparison keeps a candidate with zero odds from being chosen here.
            if (sum > r) {
                chosen = it;
                break;
            }
        }
        // No sum passes r when all remaining odds are zero or r lands on the total itself; the
        // first candidate then keeps the order filled.
        if (chosen == candidates.end()) {
            chosen = candidates.begin();
            engine::Log::Error("Can't select mini game based on weights!");
        }
        // The odds are read before the erase, which invalidates the iterator.
        total -= Context().GetOddsFor((*chosen)->OrdersCategory());
        result.push_back(*chosen);
        candidates.erase(chosen);
    }
    return result;
}

CustomerType RandomCustomersOrderFactory::GetCustomerType(OrdersCategory /*category*/) {
    return CustomerType::AnyCommon;
}

std::optional<std::string> RandomCustomersOrderFactory::GetCustomerQuote(
    const RandomOrdersCategory& /*row*/) {
    return std::nullopt;
}
