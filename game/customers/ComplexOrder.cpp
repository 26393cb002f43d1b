/*
 * Judges an order wrong when at least one part is wrong, so an empty order is not, and clones it
 * part by part.
 */
#include "game/customers/ComplexOrder.h"

#include <algorithm>

bool ComplexOrder::IsWrong() const {
    return std::ranges::any_of(_orders, [](const CustomersOrder& part) { return part.IsWrong(); });
}

ComplexOrder ComplexOrder::Clone() const {
    std::vector<CustomersOrder> parts;
    parts.reserve(_orders.size());
    for (const CustomersOrder& part : _orders) {
        parts.push_back(part.Clone());
    }
    return ComplexOrder(_customer, std::move(parts));
}
